/*
 * Registers a subcommand that generates one floor from a seed and prints it with its size, room
 * and prop counts. Parsing fills a shared argument block, and the callback then starts the run.
 * The run loads the level assets, creates the generator and generates, in that order, and only
 * then takes the view that the text map, the legend and the picture share. The engine is reset on
 * every way out, after the last use of the generator.
 */
#include "app/FloorCommand.h"

#include "app/CommandArgs.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/DataError.h"
#include "game/level/FloorMapText.h"
#include "game/level/FloorPicture.h"
#include "game/level/FloorView.h"
#include "game/level/LevelAssets.h"

namespace {

struct FloorArgs {
    int seed = 0;
    int floor = 0;
    bool final = false;
    std::string png;
    bool nav = false;
};

// Only warnings and errors reach the console: the map is the command's output.
class ProblemSink : public eng::LogSink {
public:
    void write(eng::LogLevel level, std::string_view text) override {
        if (level != eng::LogLevel::Info) std::cerr << eng::toString(level) << ": " << text << "\n";
    }
};

int runFloor(const CLI::App& app, const FloorArgs& args) {
    eng::Log::addSink(std::make_shared<ProblemSink>());
    std::string dataDir = SPY_DATA_DIR;
    // The parent command owns the data option. It replaces the built-in folder only if it was
    // given on the command line, and the path must be set before the assets load.
    if (const CLI::App* root = app.get_parent())
        if (const CLI::Option* data = root->get_option_no_throw("--data"); data && data->count() > 0)
            dataDir = data->as<std::string>();
    eng::Paths::setDataPath(dataDir);
    try {
        game::LevelAssets::Load();
        game::LevelGenerator& generator = game::LevelAssets::CreateFloor();
        // The seed goes in through the constructor; the floor number and the final flag must be
        // set before StartGenerate receives the options.
        auto options = std::make_shared<game::GenerateOptions>(args.seed);
        options->floor = args.floor;
        options->isFinalFloor = args.final;
        generator.StartGenerate(options);

        const game::FloorView view = game::FloorView::Of(generator);
        std::cout << "Floor " << args.floor << (args.final ? " (final)" : "") << " of seed " << args.seed << ": "
                  << generator.ExportedMap().Width() << " x " << generator.ExportedMap().Height() << " cells, "
                  << generator.RoomsList().size() << " rooms, " << generator.NoRoomWalls().size()
                  << " corridor walls, " << view.props.size() << " props\n\n";
        std::cout << game::FloorMapText::Map(view) << "\n" << game::FloorMapText::Legend(view);
        if (!args.png.empty()) {
            game::FloorPicture::Options picture;
            picture.drawNavMesh = args.nav;
            // The text map is already out at this point, so a picture that cannot be written costs
            // only the picture and the exit code.
            if (!game::FloorPicture::Write(generator, view, args.png, picture)) {
                std::cerr << "cannot write " << args.png << "\n";
                eng::Engine::reset();
                return 1;
            }
            std::cout << "\nPicture: " << args.png << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "floor: " << e.what() << "\n";
        eng::Engine::reset();
        return 1;
    }
    eng::Engine::reset();
    return 0;
}

} // namespace

void addFloorCommand(CLI::App& app) {
    auto args = std::make_shared<FloorArgs>();
    CLI::App* cmd = app.add_subcommand("floor", "Build one floor headless and print its map");
    // The seed has no lower bound, so negative ones are accepted, but it must be given: there is
    // no fallback to the 0 in FloorArgs.
    spyapp::addWholeNumberOption(*cmd, "--seed", args->seed, "The floor's seed")->required();
    // With a minimum of 0, "--floor -1" ends the parse with "--floor must be a whole number from
    // 0".
    spyapp::addWholeNumberOption(*cmd, "--floor", args->floor, "The floor's number", 0);
    cmd->add_flag("--final", args->final, "The contract's last floor: no exit elevator");
    cmd->add_option("--png", args->png, "Also draw the floor into this PNG file");
    cmd->add_flag("--nav", args->nav, "Draw the navigation mesh into the picture");
    // The captured args keep the option targets alive until the callback has run; a non-zero
    // result becomes the program's exit code.
    cmd->callback([cmd, args] {
        const int code = runFloor(*cmd, *args);
        if (code != 0) throw CLI::RuntimeError(code);
    });
}
