#pragma once
// What screens need of sound playback: play one named sound once. The sound system (a lower
// service) implements it and registers itself; with none registered, screens play nothing.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace game {

class IScreenSounds {
public:
    virtual ~IScreenSounds() = default;
    // Plays the sound of that key once, not looping.
    virtual void PlayOnce(const std::string& soundKey) = 0;

    static std::shared_ptr<IScreenSounds> Current() { return eng::Engine::get<Slot>().current.lock(); }
    static void Register(std::weak_ptr<IScreenSounds> sounds) { eng::Engine::get<Slot>().current = std::move(sounds); }
    // Plays through the registered sounds when the key is set and someone plays them.
    static void PlayIfSet(const std::string& soundKey) {
        if (soundKey.empty()) return;
        if (auto sounds = Current()) sounds->PlayOnce(soundKey);
    }

private:
    struct Slot : eng::Subsystem {
        std::weak_ptr<IScreenSounds> current;
    };
};

} // namespace game
