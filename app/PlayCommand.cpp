/*
 * Plays the game in a window, or offscreen for a set time, on a fixed step of a sixtieth of a
 * second. Arguments and the input script are checked before the engine is prepared, so those
 * failures need no clean-up. Then the window opens, the scene loads and the loop takes events,
 * script, step, draw and present in that order. Exit codes tell the failures apart: 2 for bad
 * arguments or script, 3 for the window, 1 for the scene, 4 for the screenshot.
 */
#include "app/PlayCommand.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/window/GameWindow.h"
#include "engine/window/InputScript.h"

namespace spyapp {

namespace {

struct PlayArgs {
    int width = 540;
    int height = 1056;
    bool offscreen = false;
    double seconds = 0;
    std::string screenshot;
    std::string input;
};

constexpr float kFrame = 1.0f / 60.0f;

int fail(const std::string& message, int code) {
    std::cerr << "spy play: " << message << "\n";
    return code;
}

int runPlay(const RunOptions& run, const PlayArgs& args) {
    // Without a time limit the loop ends only on a quit request or when the window stops pumping
    // events, so offscreen runs must bring their own end.
    if (args.offscreen && args.seconds <= 0) return fail("--offscreen needs --seconds", 2);
    std::optional<eng::window::InputScript> script;
    if (!args.input.empty()) {
        std::ifstream in(args.input, std::ios::binary);
        if (!in) return fail("cannot read the input script " + args.input, 2);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto commands = eng::window::parseInputScript(text.str(), error);
        if (!commands) return fail(args.input + ": " + error, 2);
        // The script stays empty when no file was named, and the loop then skips it.
        script.emplace(std::move(*commands));
    }

    prepareEngine(run);
    eng::window::WindowOptions options;
    options.width = args.width;
    options.height = args.height;
    options.offscreen = args.offscreen;
    std::string error;
    std::unique_ptr<eng::window::GameWindow> window = eng::window::GameWindow::open(options, error);
    if (!window) {
        eng::Engine::reset();
        return fail(error, 3);
    }
    std::unique_ptr<StartRoad> start = StartRoad::load();
    if (!start) {
        window.reset();
        eng::Engine::reset();
        return 1;
    }

    auto& loop = eng::Loop::instance();
    // Rounded to the nearest frame: 2.51 seconds is 150.6 and gives 151. No time given means -1,
    // which the loop reads as no limit.
    const long long frameLimit = args.seconds > 0 ? static_cast<long long>(args.seconds * 60.0 + 0.5) : -1;
    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    double drawTotal = 0, drawWorst = 0;
    long long frames = 0;
    while (!loop.quitRequested() && (frameLimit < 0 || frames < frameLimit)) {
        if (!window->pumpEvents()) break;
        // Script time comes from the frame count, not the wall clock: frame 90 is 1.5 seconds
        // however slowly it was drawn. It is applied before the step, so the input is there for
        // that same frame.
        if (script) script->apply(static_cast<double>(frames) * kFrame, window->width(), window->height());
        start->step(kFrame);
        const auto drawStart = Clock::now();
        window->draw();
        // Only draw() is timed; present() and the sleep below stay out of the figures.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - drawStart).count();
        drawTotal += ms;
        drawWorst = std::max(drawWorst, ms);
        window->present();
        ++frames;
        if (!args.offscreen) {
            // The due time advances from the last due time, not from now, so small sleep errors do
            // not add up. Offscreen runs skip the wait and go as fast as they can.
            nextFrame += std::chrono::microseconds(16667);
            const auto now = Clock::now();
            if (nextFrame > now)
                std::this_thread::sleep_until(nextFrame);
            else
                nextFrame = now;  // behind: drop the lost time rather than rush
        }
    }
    // Read while the scene still exists; with no player on an active field the line is left out.
    if (auto at = start->playerPosition()) {
        std::ostringstream line;
        line.precision(2);
        line << std::fixed << "Player at " << at->x << " " << at->z;
        eng::Log::info(line.str());
    }
    int code = 0;
    if (!args.screenshot.empty()) {
        // A failed screenshot changes the exit code but does not return, so the timing line and
        // the shutdown below still happen.
        if (window->saveScreenshot(args.screenshot, error))
            eng::Log::info("Screenshot written to " + args.screenshot);
        else
            code = fail(error, 4);
    }
    // With no frames drawn, the average would divide by zero.
    if (frames > 0) {
        std::ostringstream line;
        line.precision(3);
        line << std::fixed << "Drew " << frames << " frames: " << drawTotal / static_cast<double>(frames)
             << " ms per frame on average, " << drawWorst << " ms at most";
        eng::Log::info(line.str());
    }
    // Closing the window quits as the application does, so saves are flushed.
    loop.quit();
    // The scene is released before the engine it was built on is reset.
    start.reset();
    eng::Engine::reset();
    return code;
}

} // namespace

void addPlayCommand(CLI::App& app, RunOptions& run) {
    auto args = std::make_shared<PlayArgs>();
    CLI::App* cmd = app.add_subcommand("play", "Play the game in a window (or offscreen)");
    cmd->add_option("--data-dir", run.persistentDir, "Folder for saves and stored settings");
    cmd->add_option("--data", run.designerDir, "Folder of the designer data");
    cmd->add_option("--width", args->width, "Window width in pixels")->check(CLI::Range(16, 8192));
    cmd->add_option("--height", args->height, "Window height in pixels")->check(CLI::Range(16, 8192));
    cmd->add_flag("--offscreen", args->offscreen, "Draw without a display (needs --seconds)");
    cmd->add_option("--seconds", args->seconds, "Stop after this many game seconds")->check(CLI::Range(0.0, 86400.0));
    cmd->add_option("--screenshot", args->screenshot, "Write the last frame to this PNG file");
    cmd->add_option("--input", args->input, "A script of timed inputs");
    // The folder options write straight into run, which is captured by reference and must outlive
    // the parse. The other options write into args, which the callback keeps alive itself.
    cmd->callback([&run, args] {
        const int code = runPlay(run, *args);
        if (code != 0) throw CLI::RuntimeError(code);
    });
}

} // namespace spyapp
