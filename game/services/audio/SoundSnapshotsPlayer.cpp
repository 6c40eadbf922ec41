/*
 * Starts and stops mixer-snapshot options and ends a timed one from update once engine time
 * reaches its end. The history behind PushSnapshot is an engine subsystem, so the players share it
 * instead of each keeping its own.
 */
#include "game/services/audio/SoundSnapshotsPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "game/services/audio/SnapshotHistory.h"

ENG_REGISTER_COMPONENT(game::SoundSnapshotsPlayer);

namespace game {

namespace {

struct LastSnapshots : eng::Subsystem {
    SnapshotHistory history;
};

} // namespace

std::shared_ptr<const eng::AudioMixerSnapshot> SoundSnapshotsPlayer::PushSnapshot(
    std::shared_ptr<const eng::AudioMixerSnapshot> snapshot, float time, bool) {
    return PushSnapshotOn(eng::Engine::get<LastSnapshots>().history, std::move(snapshot), time);
}

void SoundSnapshotsPlayer::StartSnapshot(const std::string& key, float enterTime, float forTime) {
    Option* option = GetOption(key);
    if (!option) return;
    option->Start(enterTime);
    // Keeps the index, not the pointer, and update checks it against the size, since the public
    // options list can change before the timed stop.
    lastSnapshotOption = static_cast<size_t>(option - options.data());
    // At time 12 with forTime 3 the stop falls at 15; a forTime of zero or less stores 0, which
    // update reads as no timed stop.
    lastSnapshotEndTime = forTime > 0.0f ? eng::Time::time() + forTime : 0.0f;
}

void SoundSnapshotsPlayer::onEnable() {
    if (autoStartOnEnable && !options.empty()) options.front().Start(-1.0f);
}

void SoundSnapshotsPlayer::onDisable() {
    if (autoStartOnEnable && !options.empty()) options.front().Stop(-1.0f);
}

void SoundSnapshotsPlayer::update() {
    if (!lastSnapshotOption || lastSnapshotEndTime <= 0.0f || eng::Time::time() < lastSnapshotEndTime) return;
    if (*lastSnapshotOption < options.size()) options[*lastSnapshotOption].Stop(-1.0f);
    lastSnapshotOption.reset();
    lastSnapshotEndTime = 0.0f;
}

bool SoundSnapshotsPlayer::onAnimationEvent(const eng::AnimationEvent& e) { return RunSnapshotEvent(e); }

} // namespace game
