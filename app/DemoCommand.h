#pragma once
// The `demo` tool command: runs one example of the view-cone demonstration headless on the virtual
// clock, prints what its guards see and optionally draws it as a PNG picture.
#include <CLI/CLI.hpp>

void addDemoCommand(CLI::App& app);
