#pragma once
// The snapshot last pushed on each mixer (by mixer name), and the push that moves a mixer on and
// tells which snapshot it left.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace game {

using SnapshotHistory = std::map<std::string, std::shared_ptr<const eng::AudioMixerSnapshot>>;

// Transitions the snapshot's mixer to it over time seconds and records it; returns the snapshot
// recorded for that mixer before (none the first time). No snapshot does nothing.
std::shared_ptr<const eng::AudioMixerSnapshot> PushSnapshotOn(SnapshotHistory& history,
                                                              std::shared_ptr<const eng::AudioMixerSnapshot> snapshot,
                                                              float time);

} // namespace game
