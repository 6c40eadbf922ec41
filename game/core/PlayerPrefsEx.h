#pragma once
// Date-times in the stored settings, kept as round-trip text ("...Z" for UTC values).
#include <string>

#include "engine/core/DateTime.h"

namespace game {

class PlayerPrefsEx {
public:
    // Stores the round-trip text; does not flush.
    static void SetDateTime(const std::string& key, const eng::DateTime& value);
    // The stored instant in UTC; the default unchanged when the key is missing. A stored text that
    // does not parse gives the default too, with a warning.
    static eng::DateTime GetDateTime(const std::string& key, const eng::DateTime& defaultValue);
};

} // namespace game
