#pragma once
// The `play` command: the game's start-up road in a desktop window at real time, or offscreen
// for a given time with a script of inputs, leaving the last frame as a PNG.
#include <CLI/CLI.hpp>

#include "app/GameRun.h"

namespace spyapp {

void addPlayCommand(CLI::App& app, RunOptions& run);

} // namespace spyapp
