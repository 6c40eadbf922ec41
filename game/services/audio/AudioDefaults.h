#pragma once
// The sound system's designer data under "services/" in the data folder: the audio model (clips
// with their lengths, the mixer with its groups, snapshots and exposed parameters), the shared
// sound assets and the music player and haptics templates, and the game's sound list. Loading is
// strict: a sound that names an unknown clip, group or snapshot is refused with the file, the
// record and the field.
#include <string>
#include <vector>

#include "game/services/audio/AudioHitInfo.h"

namespace game {

class AudioDefaults {
public:
    static constexpr const char* kAudio = "services/audio.json";
    static constexpr const char* kTemplates = "services/templates.json";
    static constexpr const char* kSounds = "services/sounds.json";
    static constexpr const char* kMusicTemplate = "MusicPlayer";
    static constexpr const char* kHapticsTemplate = "HapticFeedback";

    // The audio model, then the templates; both checked.
    static void Load();
    // The game's sounds by key (the templates must be loaded: sounds may link their assets).
    static std::vector<AudioHitInfo> LoadSounds();
};

} // namespace game
