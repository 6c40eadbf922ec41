/*
 * Builds mixers and keeps their exposed values and current snapshot, writing successful parameter
 * changes and transitions to the audio journal. The mixer owns its groups and snapshots, and these
 * point back weakly, so there is no ownership cycle and holding a group does not keep its mixer
 * alive.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Loop.h"

namespace eng {

namespace {

// Linear search in which the first match wins. Callers name T explicitly, since it cannot be
// deduced from a lambda passed for the function pointer.
template <class T>
std::shared_ptr<const T> findNamed(const std::vector<std::shared_ptr<T>>& items, std::string_view name,
                                   std::string_view (*nameOf)(const T&)) {
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return nameOf(*item) == name; });
    return it == items.end() ? nullptr : *it;
}

} // namespace

std::shared_ptr<AudioMixer> AudioMixer::create(std::string name, const std::vector<std::string>& groups,
                                               const std::vector<std::string>& snapshots,
                                               const std::vector<std::string>& exposed) {
    // The constructor is private, so std::make_shared cannot reach it. The shared pointer must
    // exist before the groups and snapshots, which take weak references from it.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    for (const std::string& g : groups)
        mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(AudioMixerGroup{g, mixer}));
    for (const std::string& s : snapshots) mixer->snapshots_.push_back(std::make_shared<AudioMixerSnapshot>(s, mixer));
    for (const std::string& p : exposed) mixer->exposed_[p] = 0.0f;
    return mixer;
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::findGroup(std::string_view name) const {
    return findNamed<AudioMixerGroup>(groups_, name, [](const AudioMixerGroup& g) { return std::string_view(g.name); });
}

std::shared_ptr<const AudioMixerSnapshot> AudioMixer::findSnapshot(std::string_view name) const {
    return findNamed<AudioMixerSnapshot>(snapshots_, name,
                                         [](const AudioMixerSnapshot& s) { return std::string_view(s.name()); });
}

bool AudioMixer::setFloat(const std::string& name, float decibels) {
    auto it = exposed_.find(name);
    if (it == exposed_.end()) return false;
    it->second = decibels;
    // Each accepted write is recorded, even one that repeats the current value.
    Audio::instance().record({AudioJournalEntry::Kind::Parameter, Time::time(), Time::unscaledTime(), name, name_, {},
                              decibels});
    return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view name) const {
    auto it = exposed_.find(name);
    if (it == exposed_.end()) return std::nullopt;
    return it->second;
}

// Const for the snapshot, but it changes the owning mixer through friendship. Once the mixer is
// gone, nothing changes and nothing is recorded.
void AudioMixerSnapshot::transitionTo(float seconds) const {
    std::shared_ptr<AudioMixer> owner = mixer_.lock();
    if (!owner) return;
    // The lookup by name yields a shared pointer to store, which a raw this cannot give. The
    // current snapshot switches at once; just the end time reflects the duration.
    owner->current_ = owner->findSnapshot(name_);
    // At unscaled time 10, 2 seconds end at 12 and -1 ends at 10. The journal entry keeps the
    // value as passed.
    owner->transitionEnd_ = Time::unscaledTime() + std::max(seconds, 0.0f);
    Audio::instance().record({AudioJournalEntry::Kind::Snapshot, Time::time(), Time::unscaledTime(), name_,
                              owner->name(), {}, seconds});
}

} // namespace eng
