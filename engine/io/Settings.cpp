#include "engine/io/Settings.h"

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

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

void Settings::load() {
    values_.clear();
    std::string why;
    std::error_code ec;
    const auto size = std::filesystem::file_size(Files::pathOf(FileName), ec);
    if (ec) {
        if (!Files::exists(FileName)) return;
        why = ec.message();
    } else if (size > SettingsFile::MaxBytes) {
        why = "file larger than " + std::to_string(SettingsFile::MaxBytes) + " bytes";
    } else {
        std::vector<uint8_t> bytes;
        const Files::Result r = Files::readAll(FileName, bytes);
        if (r.error == Files::Error::NotFound) return;
        if (!r) why = r.message;
        else if (SettingsFile::decode(bytes, values_, why)) return;
    }
    values_.clear();
    const Files::Result moved = Files::moveAside(FileName);
    Log::warning(std::string("Stored settings unreadable (") + why + "), starting empty" +
                 (moved ? "; the file is kept as " + std::string(FileName) + ".bad" : "; " + moved.message));
}

} // namespace eng
