#pragma once
// The `floor` tool command: builds one floor headless from a seed and prints its fine map as text
// with a legend, or draws it as a PNG picture.
#include <CLI/CLI.hpp>

void addFloorCommand(CLI::App& app);
