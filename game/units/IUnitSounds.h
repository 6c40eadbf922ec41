#pragma once
// Sound and music as units call them; the services folder implements it over its sound playback and
// music player. Sounds are named by their sound key.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

namespace game {

class IUnitSounds {
public:
    virtual ~IUnitSounds() = default;
    // Plays a sound key at a position; the result stops it (empty when nothing plays).
    virtual std::function<void()> Play(const std::string& key, glm::vec3 position) = 0;
    // A music snapshot: enter time, optional timed stop (0: none).
    virtual void StartSnapshot(const std::string& name, float enterTime, float stopAfter) = 0;
    virtual void StartGameMusic(bool force) = 0;
};

} // namespace game
