/*
 * Converts date-times to and from text in the stored settings, falling back to the caller's
 * default when a read finds nothing usable.
 */
#include "game/core/PlayerPrefsEx.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"

namespace game {

void PlayerPrefsEx::SetDateTime(const std::string& key, const eng::DateTime& value) {
    eng::Settings::instance().setString(key, value.toRoundTripString());
}

eng::DateTime PlayerPrefsEx::GetDateTime(const std::string& key, const eng::DateTime& defaultValue) {
    auto& settings = eng::Settings::instance();
    if (!settings.hasKey(key)) return defaultValue;
    const std::string text = settings.getString(key);
    const auto parsed = eng::DateTime::parseRoundTrip(text);
    // The unreadable text stays in the store, so later reads warn again until the key is
    // overwritten.
    if (!parsed) {
        eng::Log::warning("Stored date-time '" + key + "' does not parse: '" + text + "'");
        return defaultValue;
    }
    return parsed->toUniversalTime();
}

} // namespace game
