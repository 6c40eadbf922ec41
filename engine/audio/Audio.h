#pragma once
// The headless audio model: the designer's clips and mixers by name, the pass of phase 8 that
// advances every playing source, and a journal of what was played, stopped and mixed, which tests
// read. The journal keeps the newest kJournalLimit entries.
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/scene/Handle.h"

namespace eng {

class AudioSource;

struct AudioJournalEntry {
    enum class Kind { Play, Stop, End, Snapshot, Parameter };
    Kind kind;
    float time;            // scaled game time
    float unscaledTime;
    std::string name;      // clip, snapshot or parameter
    std::string mixer;     // the group's or snapshot's mixer ("" without one)
    std::string group;     // output group of a play
    float value = 0.0f;    // pitch of a play, transition seconds, parameter dB
    float volume = 0.0f;
    bool loop = false;
};

class Audio : public Subsystem {
public:
    static constexpr int kStepOrder = 0;  // first in phase 8
    static constexpr size_t kJournalLimit = 20000;

    static Audio& instance() { return Engine::get<Audio>(); }

    Audio();
    ~Audio() override;

    /// Adds clips and mixers from {"clips": {"name": length, ...}, "mixers": {"name": {"groups": [...],
    /// "snapshots": [...], "exposed": [...]}}}; a bad entry throws DataError naming `file`.
    void load(const nlohmann::json& document, const std::string& file);
    void addClip(std::string name, float length);
    void addMixer(std::shared_ptr<AudioMixer> mixer);

    std::shared_ptr<const AudioClip> clip(std::string_view name) const;
    std::shared_ptr<AudioMixer> mixer(std::string_view name) const;
    /// "Mixer/Group" and "Mixer/Snapshot" paths; none when either part is unknown.
    std::shared_ptr<const AudioMixerGroup> group(std::string_view path) const;
    std::shared_ptr<const AudioMixerSnapshot> snapshot(std::string_view path) const;

    /// Advances every playing source by the frame's unscaled delta (the loop runs it in phase 8).
    void update();

    const std::deque<AudioJournalEntry>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }
    void record(AudioJournalEntry entry);
    /// Sources that play now.
    size_t playingCount() const;

private:
    friend class AudioSource;
    void track(AudioSource& source);

    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<AudioMixer>, std::less<>> mixers_;
    std::vector<Handle<AudioSource>> sources_;
    std::deque<AudioJournalEntry> journal_;
    int step_ = 0;
};

} // namespace eng
