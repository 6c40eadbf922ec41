/*
 * Registers a subcommand that builds the demonstration scene, steps it at a fixed sixtieth of a
 * second and reports on one chosen example. The options fill a shared argument block, which the
 * callback hands to the run after parsing. The run sets the log, data folder and random state
 * before it loads anything. The engine is reset last, because the summary and the picture both
 * read the live scene.
 */
#include "app/DemoCommand.h"

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "app/DemoPicture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/fov/DetectionLine.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/ObjectDetectorBase.h"
#include "game/fov/demo/CameraChanger.h"
#include "game/fov/demo/FovDemoAssets.h"

namespace {

struct DemoArgs {
    int example = 0;
    float seconds = 6.0f;
    std::string png;
};

// Warnings and errors go to the console with the command's name; the summary is the output.
class DemoProblemSink : public eng::LogSink {
public:
    void write(eng::LogLevel level, std::string_view text) override {
        if (level != eng::LogLevel::Info) std::cerr << "demo: " << eng::toString(level) << ": " << text << "\n";
    }
};

// Needs a valid current example, so it runs after the switch. Guards that are gone or have no
// generator on or below them are left out; detector and line details appear only where those
// components exist.
void PrintSummary(const game::CameraChanger& changer) {
    const auto& example = changer.examples[static_cast<size_t>(changer.CurrentExample())];
    if (const eng::Text* label = changer.textObj.get()) std::cout << label->text << "\n";
    for (const auto& policeman : example.Policemen()) {
        const eng::Object* o = policeman.get();
        const game::MainFOVGeneratorBase* gen = o ? o->getComponentInChildren<game::MainFOVGeneratorBase>() : nullptr;
        if (!gen) continue;
        const game::ObjectDetectorBase* d = gen->Detector();
        const game::DetectionLine* lines = gen->getComponent<game::DetectionLine>();
        std::cout << "  " << o->name() << ": " << gen->MainRaycastCount() << " rays, " << gen->FieldAngle()
                  << " degrees, sees " << gen->ViewingDistance() << " m";
        if (d) std::cout << ", detection " << d->DetectionValue() << " (" << game::toString(d->StateHumanLikeObjects()) << ")";
        if (lines) std::cout << ", " << lines->DetectorLines().size() << " line(s)";
        std::cout << "\n";
    }
}

int RunDemo(const CLI::App& cmd, const DemoArgs& args) {
    eng::Log::addSink(std::make_shared<DemoProblemSink>());
    std::string dataDir = SPY_DATA_DIR;
    // The data option belongs to the parent command and counts only when the user gave it;
    // otherwise the built-in folder stays.
    if (const CLI::App* root = cmd.get_parent())
        if (const CLI::Option* data = root->get_option_no_throw("--data"); data && data->count() > 0)
            dataDir = data->as<std::string>();
    eng::Paths::setDataPath(dataDir);
    eng::Random::instance().initState(1);
    int code = 0;
    try {
        game::FovDemoAssets::Load();
        game::CameraChanger& changer = game::FovDemoAssets::CreateScene();
        const int count = static_cast<int>(changer.examples.size());
        // The option's range of 0 to 9 is checked before a scene exists. The real count is known
        // only here, so 9 passes the parse but is refused if the scene has five examples.
        if (args.example >= count) {
            std::cerr << "demo: there is no example " << args.example << " (the scene has " << count << ")\n";
            eng::Engine::reset();
            return 1;
        }
        eng::Loop& loop = eng::Loop::instance();
        loop.step(1.0f / 60.0f);  // the switcher shows example 0 after its first frame
        loop.step(1.0f / 60.0f);
        changer.TurnOnExample(args.example);
        // Rounded rather than cut: 2.51 seconds is 150.6 frames and runs 151. Zero seconds adds
        // none to the two above, and the summary is still printed.
        const int frames = static_cast<int>(std::lround(args.seconds * 60.0f));
        for (int i = 0; i < frames; ++i) loop.step(1.0f / 60.0f);
        PrintSummary(changer);
        if (!args.png.empty()) {
            if (spyapp::DemoPicture::Write(changer, args.seconds, args.png)) {
                std::cout << "Picture: " << args.png << "\n";
            } else {
                std::cerr << "demo: cannot write " << args.png << "\n";
                code = 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "demo: " << e.what() << "\n";
        code = 1;
    }
    eng::Engine::reset();
    return code;
}

} // namespace

void addDemoCommand(CLI::App& app) {
    auto args = std::make_shared<DemoArgs>();
    CLI::App* cmd = app.add_subcommand("demo", "Run one view-cone demonstration example headless");
    cmd->add_option("--example", args->example, "The example's number, from 0")->check(CLI::Range(0, 9));
    cmd->add_option("--seconds", args->seconds, "Seconds of game time to run")->check(CLI::Range(0.0f, 600.0f));
    cmd->add_option("--png", args->png, "Draw the example into this PNG file");
    // Holding args by value keeps the fields that the options write to alive through the parse. A
    // non-zero code leaves as an exception that carries it as the exit code.
    cmd->callback([cmd, args] {
        const int code = RunDemo(*cmd, *args);
        if (code != 0) throw CLI::RuntimeError(code);
    });
}
