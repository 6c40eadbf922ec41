#pragma once
// A particle effect stand-in: it plays for its duration (or loops), reports whether it is playing,
// and holds its emission bursts as data. Nothing is simulated or drawn headless.
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    template <class V>
    void describe(V& v) {
        v("time", time);
        v("count", count);
        v("cycleCount", cycleCount);
        v("repeatInterval", repeatInterval);
    }
    friend bool operator==(const ParticleBurst&, const ParticleBurst&) = default;
};

class ParticleSystem : public Component {
public:
    static constexpr int kPhaseOrder = 0;  // in phase 8

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    std::vector<ParticleBurst> bursts;

    template <class V>
    void describe(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("bursts", bursts);
    }

    // Starts from time 0 (this system and, by default, those under it).
    void play(bool withChildren = true);
    void stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    // Seconds of game time since the play started (wrapped for a looping system).
    float time() const { return time_; }

    // Advances a playing system; a system that does not loop stops at its duration.
    void advance(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

} // namespace eng
