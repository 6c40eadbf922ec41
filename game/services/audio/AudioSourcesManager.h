#pragma once
// The one entry point for playing sounds: plays on the default layer, fires the sound's haptic,
// looks sounds up by key and runs pitch streaks. Its layer and streaks belong to the engine's
// lifetime (a fresh engine starts with none). Once given the game's sounds it also serves the
// screens, which name their sounds by key.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/services/audio/AudioHitInfo.h"
#include "game/services/audio/AudioLayer.h"
#include "game/services/haptics/HapticFeedbackType.h"

namespace game {

class AudioSourcesManager {
public:
    // A streak sound's last play: engine time in seconds and how many quick replays led to it.
    struct Streak {
        uint64_t Key = 0;
        float Timestamp = 0.0f;
        int32_t Level = 0;
    };

    static AudioLayer& DefayltLayer();
    // Keyed by the sound's streak identity.
    static std::unordered_map<uint64_t, Streak>& PitchStreaks();

    // Plays a sound; none plays nothing and gives no handle. A streak sound never loops.
    static AudioDisposable Play(const IAudioHit* hit, bool loop = false);
    static AudioDisposable Play(const IAudioHit& hit, bool loop = false) { return Play(&hit, loop); }
    // Plays a copy of the sound after timeout seconds of real time; the caller may go meanwhile.
    static void PlayWithDelay(AudioHitInfo hit, float timeout, bool loop = false);
    static AudioDisposable PlayByKey(const std::vector<AudioHitInfo>& list, std::string_view key, bool loop = false);
    // The game's sounds by key, which screens play by name; from now on it is the screens' sound
    // service, until the engine goes.
    static void UseSounds(std::vector<AudioHitInfo> sounds);
    static const std::vector<AudioHitInfo>& Sounds();
    // An empty key gives the first sound; a key no sound has logs a warning and gives none.
    static const AudioHitInfo* GetByKey(const std::vector<AudioHitInfo>& list, std::string_view key);
    static AudioDisposable PlayAutoPitched(const IAudioHit* hit);
    // 1 - 2^(-level/10), exactly 1 at 100.
    static float LevelFunc(float level);
    static HapticFeedbackType Convert(AudioHitExtras::HapticType haptic) {
        return static_cast<HapticFeedbackType>(static_cast<int>(haptic) - 1);
    }
};

} // namespace game
