#pragma once
// One named mixer-snapshot option of a snapshot player: the snapshot to enter and how fast, and
// what to go back to on stop (the snapshot that was current before the start, or a set one).
// Player supplies PushSnapshot and whether a stop counts as a refund.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/audio/Audio.h"
#include "game/services/audio/KeyLookup.h"

namespace game {

template <class Player>
class SnapshotOption {
public:
    std::string Name;
    std::string snapshot;  // "Mixer/Snapshot"
    float enterTime = 1.0f;
    std::string snapshotOnExit;
    bool refundPreviosSnapshot = false;
    float exitTime = 1.0f;

    // A negative time takes enterTime.
    void Start(float time) {
        if (time < 0.0f) time = enterTime;
        previos = Player::PushSnapshot(eng::Audio::instance().snapshot(snapshot), time, false);
    }
    // A negative time takes exitTime.
    void Stop(float time) {
        auto target = refundPreviosSnapshot ? previos : eng::Audio::instance().snapshot(snapshotOnExit);
        if (time < 0.0f) time = exitTime;
        Player::PushSnapshot(target, time, Player::kStopIsRefund);
    }

    template <class V>
    void describe(V& v) {
        v("Name", Name);
        v("snapshot", snapshot);
        v("enterTime", enterTime);
        v("snapshotOnExit", snapshotOnExit);
        v("refundPreviosSnapshot", refundPreviosSnapshot);
        v("exitTime", exitTime);
    }

private:
    std::shared_ptr<const eng::AudioMixerSnapshot> previos;
};

// The keyed options of a snapshot player and the operations that find, start and stop them by key
// (also as the animation events "AudioEventSnapshotStart" and "AudioEventSnapshotStop").
template <class Option>
class SnapshotOptionList {
public:
    std::vector<Option> options;

    Option* GetOption(std::string_view key) { return FindByKey(options, key, &Option::Name); }
    void AudioEventSnapshotStart(const std::string& key) {
        if (Option* option = GetOption(key)) option->Start(-1.0f);
    }
    void AudioEventSnapshotStop(const std::string& key) {
        if (Option* option = GetOption(key)) option->Stop(-1.0f);
    }

protected:
    bool RunSnapshotEvent(const eng::AnimationEvent& e) {
        if (e.functionName == "AudioEventSnapshotStart") AudioEventSnapshotStart(e.stringParameter);
        else if (e.functionName == "AudioEventSnapshotStop") AudioEventSnapshotStop(e.stringParameter);
        else return false;
        return true;
    }
};

} // namespace game
