#pragma once
// The game's music: mixer-snapshot options for the music states ("GamePassive", "GameActive",
// "Zero", "Lobby", "GameSlowMo"), the battle music it starts and stops itself (at most one plays),
// ambient loops started once for the player's life, and keyed tracks with a lead-in. Callers
// reach the player created last through instanceLast(), which is none once it was destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/services/audio/AudioHitInfo.h"
#include "game/services/audio/AudioLayer.h"
#include "game/services/audio/SoundSnapshotsPlayer.h"

namespace game {

class MusicPlayer : public SoundSnapshotsPlayer {
public:
    class SoundTrack {
    public:
        std::string key;
        AudioHitInfo audio;
        std::string snapshotKey;  // never read
        float presampleTime = 0.0f;
        AudioHitInfo presample;

        const AudioDisposable& playing() const { return playing_; }

        template <class V>
        void describe(V& v) {
            v("key", key);
            v("audio", audio);
            v("snapshotKey", snapshotKey);
            v("presampleTime", presampleTime);
            v("presample", presample);
        }

    private:
        friend class MusicPlayer;
        AudioDisposable playing_;
        uint64_t playGeneration_ = 0;
    };

    static MusicPlayer* instanceLast();

    std::vector<SoundTrack> soundLayers;
    std::vector<AudioHitInfo> audioLoops;
    AudioHitInfo battleSlowTutorial;
    AudioHitInfo battleSlow;
    AudioHitInfo battlePassive;
    AudioHitInfo battleActive;
    // Whether the tutorial mission runs; the game manager supplies it (false without one).
    std::function<bool()> isTutor;

    void StartSnapshot(const std::string& key, float enterTime, float forTime) override;
    // The looping battle music: passive, or slow (the tutorial's own while it runs).
    void StartGameMusic(bool slow);
    SoundTrack* GetTrack(std::string_view key);
    void PlayTrack(SoundTrack& track);
    void StopTrack(SoundTrack& track);

    const AudioDisposable& BattlePlaying() const { return battlePlaying; }
    const std::vector<AudioDisposable>& AmbientLoops() const { return audioLoopsPlaying_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        SoundSnapshotsPlayer::describe(v);
        v("soundLayers", soundLayers);
        v("audioLoops", audioLoops);
        v("battleSlowTutorial", battleSlowTutorial);
        v("battleSlow", battleSlow);
        v("battlePassive", battlePassive);
        v("battleActive", battleActive);
    }

private:
    void ReplaceBattleMusic(const AudioHitInfo& music, bool loop);
    eng::Task<void> PlayTrackAfterLeadIn(size_t index, uint64_t trackGeneration, uint64_t enableGeneration);

    AudioDisposable battlePlaying;
    std::vector<AudioDisposable> audioLoopsPlaying_;
    bool audioLoopsStarted_ = false;
    uint64_t enableGeneration_ = 0;
};

} // namespace game
