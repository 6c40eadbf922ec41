/*
 * Picks one snapshot option at random on enable and stops that same option on disable, provided
 * triggerOnStart is set. The options call back into PushSnapshot, which moves the mixer through
 * the shared history helper and logs the change.
 */
#include "game/services/audio/RandomSoundSnapshotsPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "game/services/audio/SnapshotHistory.h"

ENG_REGISTER_COMPONENT(game::RandomSoundSnapshotsPlayer);

namespace game {

namespace {

// Separate from the snapshot players' record.
struct RandomLastSnapshots : eng::Subsystem {
    SnapshotHistory history;
};

} // namespace

std::shared_ptr<const eng::AudioMixerSnapshot> RandomSoundSnapshotsPlayer::PushSnapshot(
    std::shared_ptr<const eng::AudioMixerSnapshot> snapshot, float time, bool isRefund) {
    if (!snapshot) return nullptr;
    // The name is copied now because the snapshot is moved away in the next call, before the log
    // line needs it.
    const std::string name = snapshot->name();
    auto previous = PushSnapshotOn(eng::Engine::get<RandomLastSnapshots>().history, std::move(snapshot), time);
    eng::Log::info(std::string("PUSH SNAPSHOT") + (isRefund ? "(Refund)" : "") + ": " + name +
                   "  (prev: " + (previous ? previous->name() : std::string()) + ")");
    // The option keeps this as the snapshot it can go back to when stopped.
    return previous;
}

void RandomSoundSnapshotsPlayer::onEnable() {
    const auto count = static_cast<int32_t>(options.size());
    _currentSelection = count > 0 ? eng::Random::instance().range(0, count) : 0;
    if (triggerOnStart && count > 0) options[static_cast<size_t>(_currentSelection)].Start(-1.0f);
}

void RandomSoundSnapshotsPlayer::onDisable() {
    // The options may have changed since the pick, so the index is checked again.
    if (triggerOnStart && !options.empty() && static_cast<size_t>(_currentSelection) < options.size())
        options[static_cast<size_t>(_currentSelection)].Stop(-1.0f);
}

bool RandomSoundSnapshotsPlayer::onAnimationEvent(const eng::AnimationEvent& e) { return RunSnapshotEvent(e); }

} // namespace game
