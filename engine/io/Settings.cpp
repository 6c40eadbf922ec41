/*
 * Keeps the settings in one map in memory, filled from disk by the constructor and written back
 * whole by save(). Every change goes through put(), which measures the encoded store before
 * accepting it; getters go through find() and fall back to the default. Loading sorts a missing
 * file from an unreadable one by whether a reason was given, and only the unreadable one is moved
 * aside.
 */
#include "engine/io/Settings.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Recovery.h"

namespace eng {

Settings::Settings() { load(); }

int32_t Settings::getInt(const std::string& key, int32_t defaultValue) const {
    const auto* v = find<int32_t>(key);
    return v ? *v : defaultValue;
}

float Settings::getFloat(const std::string& key, float defaultValue) const {
    const auto* v = find<float>(key);
    return v ? *v : defaultValue;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) const {
    const auto* v = find<std::string>(key);
    return v ? *v : defaultValue;
}

Files::Result Settings::save() {
    ++flushes_;
    Files::Result r = Files::writeAll(FileName, SettingsFile::encode(values_));
    if (!r) Log::error("Cannot save settings: " + r.message);
    return r;
}

// Tries the change in place and measures the result, so each call encodes the whole store. On
// refusal the map is put back as it was: an existing key gets its old value, a new key is erased.
bool Settings::put(const std::string& key, SettingsValue value) {
    std::optional<SettingsValue> old;
    if (auto it = values_.find(key); it != values_.end()) old = std::move(it->second);
    values_[key] = std::move(value);
    const size_t size = SettingsFile::encode(values_).size();
    if (size <= SettingsFile::MaxBytes) return true;
    if (old) values_[key] = std::move(*old);
    else values_.erase(key);
    Log::error("Stored setting '" + Utf8::escaped(key) + "' refused: the settings file would be " +
               std::to_string(size) + " bytes, above its limit of " + std::to_string(SettingsFile::MaxBytes) +
               "; the old value is kept");
    return false;
}

namespace {

// The file's entries, or why it cannot be read; false with an empty reason when it is missing.
bool readFile(const std::string& name, SettingsMap& out, std::string& why, std::vector<SettingsFile::SkippedEntry>* skipped) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(Files::pathOf(name), ec);
    if (ec) {
        // An empty `why` is how load() knows the file is just missing, so a reason is set only if
        // the file is there.
        if (Files::exists(name)) why = ec.message();
        return false;
    }
    // The size is checked before reading, so an oversized file is never pulled into memory.
    if (size > SettingsFile::MaxBytes) {
        why = "file larger than " + std::to_string(SettingsFile::MaxBytes) + " bytes";
        return false;
    }
    std::vector<uint8_t> bytes;
    const Files::Result r = Files::readAll(name, bytes);
    // The file may vanish between the size query and the read; that too counts as missing.
    if (r.error == Files::Error::NotFound) return false;
    if (!r) {
        why = r.message;
        return false;
    }
    return SettingsFile::decode(bytes, out, why, skipped);
}

} // namespace

void Settings::load() {
    values_.clear();
    std::string why;
    std::vector<SettingsFile::SkippedEntry> skipped;
    const bool read = readFile(FileName, values_, why, &skipped);
    for (const auto& entry : skipped)
        Log::warning("Stored setting '" + Utf8::escaped(entry.key) + "' unreadable (" + Utf8::escaped(entry.why) +
                     "), left out; the other settings are kept");
    if (!read && !why.empty()) {
        values_.clear();
        std::string keptAs;
        // Moved out of the way so that the next save() does not replace the unreadable content.
        const Files::Result moved = Files::moveAside(FileName, &keptAs);
        Log::warning("Stored settings unreadable (" + Utf8::escaped(why) + "), starting empty" +
                     (moved ? "; the file is kept as " + keptAs : "; " + moved.message));
    }
    // Runs after a missing file as well. A file with skipped entries still counts as read, so its
    // temporary file is stale.
    Recovery::settleTemporary(FileName, read, [](const std::vector<uint8_t>& bytes) {
        SettingsMap values;
        std::string ignored;
        return SettingsFile::decode(bytes, values, ignored);
    });
}

} // namespace eng
