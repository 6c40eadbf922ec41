// The headless game program: starts the application root on the virtual clock with a data
// directory, runs a bounded number of frames and prints the log.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandArgs.h"
#include "app/GameRun.h"

int main(int argc, char** argv) {
    CLI::App app{"spy: the stealth game, headless"};
    spyapp::RunOptions run;
    app.add_option("--data-dir", run.persistentDir, "Folder for saves and stored settings")
        ->default_str("per-user folder")
        ->check(spyapp::dataFolderCheck());
    app.add_option("--data", run.designerDir, "Folder of the designer data")->default_str("the project's data/");
    app.add_option("--frames", run.frames, "Frames of 1/60 s to run")->check(CLI::Range(0, 10'000'000));
    app.require_subcommand(0, 1);
    spyapp::addSubcommands(app, run);
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) return spyapp::runGame(run);
    return 0;
}
