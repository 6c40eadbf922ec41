#pragma once
// A mixer with its output groups, its snapshots and its exposed parameters (in dB). Snapshot
// transitions and parameter writes change the mixer's state and are written to the audio journal.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioMixer;

struct AudioMixerGroup {
    std::string name;
    std::weak_ptr<AudioMixer> mixer;
};

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, std::weak_ptr<AudioMixer> mixer)
        : name_(std::move(name)), mixer_(std::move(mixer)) {}
    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixer> mixer() const { return mixer_.lock(); }
    /// Moves the mixer to this snapshot over `seconds` (0 or less: at once).
    void transitionTo(float seconds) const;

private:
    std::string name_;
    std::weak_ptr<AudioMixer> mixer_;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    /// A mixer with its groups, snapshots and exposed parameters (each starting at 0 dB).
    static std::shared_ptr<AudioMixer> create(std::string name, const std::vector<std::string>& groups,
                                              const std::vector<std::string>& snapshots,
                                              const std::vector<std::string>& exposed);

    const std::string& name() const { return name_; }
    std::shared_ptr<const AudioMixerGroup> findGroup(std::string_view name) const;
    std::shared_ptr<const AudioMixerSnapshot> findSnapshot(std::string_view name) const;

    /// Sets an exposed parameter; false (and nothing recorded) when the name is not exposed.
    bool setFloat(const std::string& name, float decibels);
    /// The exposed parameter's value, or none when it is not exposed.
    std::optional<float> getFloat(std::string_view name) const;

    /// The snapshot last transitioned to (none before the first), and when that transition ends in
    /// unscaled time.
    std::shared_ptr<const AudioMixerSnapshot> currentSnapshot() const { return current_; }
    float transitionEndTime() const { return transitionEnd_; }

private:
    friend class AudioMixerSnapshot;
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots_;
    std::map<std::string, float, std::less<>> exposed_;
    std::shared_ptr<const AudioMixerSnapshot> current_;
    float transitionEnd_ = 0.0f;
};

} // namespace eng
