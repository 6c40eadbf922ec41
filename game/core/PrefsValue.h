#pragma once
// One typed key of the stored settings with a default. A read of a missing key first writes the
// default; every write flushes the store at once.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Settings.h"
#include "game/core/PlayerPrefsEx.h"

namespace game {

template <class T>
class PrefsValue {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, float> || std::is_same_v<T, eng::DateTime>,
                  "PrefsValue holds bool, int32_t, std::string, float or eng::DateTime");

public:
    // Touches nothing in the store.
    PrefsValue(std::string key, T defaultValue) : prefsKey_(std::move(key)), DefaultValue(std::move(defaultValue)) {}

    const std::string& PrefsKey() const { return prefsKey_; }

    T Value() const {
        auto& store = eng::Settings::instance();
        if constexpr (std::is_same_v<T, eng::DateTime>) {
            // A stored text that does not parse must not stop start-up: it counts as missing.
            if (store.hasKey(prefsKey_) && !eng::DateTime::parseRoundTrip(store.getString(prefsKey_))) {
                eng::Log::warning("Stored date-time '" + prefsKey_ + "' does not parse: '" +
                                  eng::Utf8::escaped(store.getString(prefsKey_)) + "'; the default is written");
                SetValue(DefaultValue);
            }
        }
        if (!store.hasKey(prefsKey_)) SetValue(DefaultValue);
        if constexpr (std::is_same_v<T, bool>) return store.getInt(prefsKey_) == 1;
        else if constexpr (std::is_same_v<T, int32_t>) return store.getInt(prefsKey_);
        else if constexpr (std::is_same_v<T, std::string>) return store.getString(prefsKey_);
        else if constexpr (std::is_same_v<T, float>) return store.getFloat(prefsKey_);
        else return PlayerPrefsEx::GetDateTime(prefsKey_, eng::DateTime());
    }

    void SetValue(const T& value) const {
        auto& store = eng::Settings::instance();
        if constexpr (std::is_same_v<T, bool>) store.setInt(prefsKey_, value ? 1 : 0);
        else if constexpr (std::is_same_v<T, int32_t>) store.setInt(prefsKey_, value);
        else if constexpr (std::is_same_v<T, std::string>) store.setString(prefsKey_, value);
        else if constexpr (std::is_same_v<T, float>) store.setFloat(prefsKey_, value);
        else PlayerPrefsEx::SetDateTime(prefsKey_, value);
        store.save();
    }

    // Whether the key exists; writes nothing.
    bool HasKey() const { return eng::Settings::instance().hasKey(prefsKey_); }

private:
    std::string prefsKey_;

protected:
    T DefaultValue;
};

} // namespace game
