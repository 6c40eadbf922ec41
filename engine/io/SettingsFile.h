#pragma once
// The stored-settings file: one JSON object, key -> {"int": n} | {"float": x} | {"text": "..."}.
// Floats that JSON cannot hold are written as "NaN", "Infinity" or "-Infinity". The reader takes
// exactly this shape (bounded size, no duplicate keys); an entry whose value is out of range or of
// another shape is left out and reported, and the other entries are kept.
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using SettingsValue = std::variant<int32_t, float, std::string>;
using SettingsMap = std::map<std::string, SettingsValue>;

namespace SettingsFile {

constexpr size_t MaxBytes = 8u << 20;

// An entry that decoding left out, and why.
struct SkippedEntry {
    std::string key;
    std::string why;
};

std::string encode(const SettingsMap& values);
// False with a reason when the file as a whole is unreadable; `out` is then left empty. Entries
// left out of a readable file are listed in `skipped`.
bool decode(std::span<const uint8_t> bytes, SettingsMap& out, std::string& error,
            std::vector<SkippedEntry>* skipped = nullptr);

} // namespace SettingsFile
} // namespace eng
