#pragma once
// Strict forms of the command line's values: whole numbers in plain decimal only (no hex, blanks
// or empty text), and a data folder that is named and is not a file. A bad value ends the parse
// with a short message and a non-zero exit.
#include <CLI/CLI.hpp>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spyapp {

// Decimal digits with an optional sign, within the 32-bit range; nothing else.
std::optional<int32_t> parseWholeNumber(std::string_view text);

// An option read into `target` that refuses anything but a whole number of at least `min`.
CLI::Option* addWholeNumberOption(CLI::App& app, const std::string& name, int& target, const std::string& description,
                                  int min = INT_MIN);

// Refuses an empty folder name and a path that names something other than a folder; a missing
// folder passes (it is created when the program starts).
CLI::Validator dataFolderCheck();

} // namespace spyapp
