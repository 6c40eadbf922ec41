/*
 * Moves a mixer to a new snapshot and swaps the entry recorded under the mixer's name.
 */
#include "game/services/audio/SnapshotHistory.h"

namespace game {

std::shared_ptr<const eng::AudioMixerSnapshot> PushSnapshotOn(SnapshotHistory& history,
                                                              std::shared_ptr<const eng::AudioMixerSnapshot> snapshot,
                                                              float time) {
    if (!snapshot) return nullptr;
    std::shared_ptr<eng::AudioMixer> mixer = snapshot->mixer();
    if (!mixer) return nullptr;
    // A mixer not seen before gets an empty entry here, so its first push returns none.
    std::shared_ptr<const eng::AudioMixerSnapshot>& last = history[mixer->name()];
    // Copied because last refers to the map entry itself, which is overwritten below.
    std::shared_ptr<const eng::AudioMixerSnapshot> previous = last;
    snapshot->transitionTo(time);
    last = std::move(snapshot);
    return previous;
}

} // namespace game
