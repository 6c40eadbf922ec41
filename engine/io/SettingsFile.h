#pragma once
// The stored-settings file: one JSON object, key -> {"int": n} | {"float": x} | {"text": "..."}.
// Floats that JSON cannot hold are written as "NaN", "Infinity" or "-Infinity". The reader takes
// exactly this shape and nothing else (bounded size, no duplicate keys, values in range).
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>

namespace eng {

using SettingsValue = std::variant<int32_t, float, std::string>;
using SettingsMap = std::map<std::string, SettingsValue>;

namespace SettingsFile {

constexpr size_t MaxBytes = 8u << 20;

std::string encode(const SettingsMap& values);
// False with a reason on any fault; `out` is then left empty.
bool decode(std::span<const uint8_t> bytes, SettingsMap& out, std::string& error);

} // namespace SettingsFile
} // namespace eng
