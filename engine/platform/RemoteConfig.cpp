#include "engine/platform/RemoteConfig.h"

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Answers.h"

namespace eng {

std::string remoteValueText(const RemoteValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    return nlohmann::json(std::visit([](const auto& v) { return nlohmann::json(v); }, value)).dump();
}

bool RemoteConfig::decode(const std::string& text, RemoteValues& out, std::string& error) {
    out.clear();
    if (text.size() > MaxBytes) {
        error = "larger than " + std::to_string(MaxBytes) + " bytes";
        return false;
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    RemoteValues values;
    for (const auto& [key, v] : root.items()) {
        if (v.is_boolean()) values[key] = v.get<bool>();
        else if (v.is_number_integer() && v.is_number_unsigned() &&
                 v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            error = "key '" + key + "': integer out of range";
            return false;
        } else if (v.is_number_integer()) values[key] = v.get<int64_t>();
        else if (v.is_number_float()) values[key] = v.get<double>();
        else if (v.is_string()) values[key] = v.get<std::string>();
        else {
            error = "key '" + key + "': not a boolean, number or text";
            return false;
        }
    }
    out = std::move(values);
    return true;
}

Task<void> RemoteConfig::setDefaultsAsync(RemoteValues defaults) {
    defaults_ = std::move(defaults);
    return platform::answerLater();
}

Task<void> RemoteConfig::fetchAsync(int64_t /*cacheExpirationSeconds: the stand-in never caches*/) {
    ++fetches_;
    if (fetchFailure) return platform::failLater(std::make_exception_ptr(std::runtime_error(*fetchFailure)));
    std::vector<uint8_t> bytes;
    // Bounded before reading: an oversized file is never loaded whole.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(Files::pathOf(FileName), sizeError);
    const Files::Result read = !sizeError && size > MaxBytes
                                   ? Files::Result{Files::Error::Other, "larger than " + std::to_string(MaxBytes) + " bytes"}
                                   : Files::readAll(FileName, bytes);
    if (read.error == Files::Error::NotFound) {
        fetched_ = RemoteValues{};
        return platform::answerLater();
    }
    std::string error = read.message;
    RemoteValues values;
    if (read && decode(std::string(bytes.begin(), bytes.end()), values, error)) {
        fetched_ = std::move(values);
        return platform::answerLater();
    }
    Log::warning("Remote configuration '" + Files::pathOf(FileName) + "' cannot be read (" + error +
                 "); the defaults stay");
    return platform::failLater(std::make_exception_ptr(std::runtime_error("remote configuration unreadable: " + error)));
}

Task<bool> RemoteConfig::activateAsync() {
    bool changed = false;
    if (fetched_) {
        changed = *fetched_ != active_;
        active_ = std::move(*fetched_);
        fetched_.reset();
    }
    return platform::answerLater(changed);
}

RemoteConfigValue RemoteConfig::getValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, RemoteValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, RemoteValueSource::Default};
    return {};
}

} // namespace eng
