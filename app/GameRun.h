#pragma once
// The program's commands: the game run, and the tool subcommands.
#include <CLI/CLI.hpp>

#include <string>

namespace spyapp {

struct RunOptions {
    std::string persistentDir;
    std::string designerDir;
    int frames = 300;
};

// Sets the log, the folders and the virtual clock's wall time, as every command needs.
void prepareEngine(const RunOptions& options);
// Builds the scene of the game's start-up road.
void loadStartScene();
int runGame(const RunOptions& options);
void addSubcommands(CLI::App& app, RunOptions& options);

} // namespace spyapp
