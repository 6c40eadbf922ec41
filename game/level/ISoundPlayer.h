#pragma once
// Sound playback as the floor objects use it: by key, as designer data names the sound. The sound
// service implements it on a scene component; without one the floor stays silent.
#include <string>

namespace game {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const std::string& key) = 0;

    // The player in the scene, if any.
    static ISoundPlayer* Find();
    // Plays the key on the scene's player; without one nothing plays.
    static void PlayKey(const std::string& key);
};

} // namespace game
