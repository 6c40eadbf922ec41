#pragma once
// What screens need of sound playback: play one named sound once. The sound system (a lower
// service) implements it and registers itself; with none registered, screens play nothing.
#include <memory>
#include <string>

#include "game/core/RegisteredService.h"

namespace game {

class IScreenSounds : public RegisteredService<IScreenSounds> {
public:
    virtual ~IScreenSounds() = default;
    // Plays the sound of that key once, not looping.
    virtual void PlayOnce(const std::string& soundKey) = 0;

    // Plays through the registered sounds when the key is set and someone plays them.
    static void PlayIfSet(const std::string& soundKey) {
        if (soundKey.empty()) return;
        if (auto sounds = Current()) sounds->PlayOnce(soundKey);
    }
};

} // namespace game
