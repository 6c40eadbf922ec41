/*
 * Runs the play clock of particle systems. Enabling a system puts it in a registry whose loop step
 * advances each active one by the frame's game time; play() and stop() only set the state that
 * advance() then works on.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// Enabled particle systems, advanced by game time in phase 8.
class ParticleRegistry : public Subsystem {
public:
    static ParticleRegistry& instance() { return Engine::get<ParticleRegistry>(); }
    ParticleRegistry() {
        stepId_ = Loop::instance().addStep(Phase::Render, ParticleSystem::kPhaseOrder, [this] { advance(); });
    }
    ~ParticleRegistry() override {
        // Uses find so that teardown does not depend on the loop still existing.
        if (Loop* loop = Engine::find<Loop>()) loop->removeStep(stepId_);
    }
    void add(ParticleSystem& p) { live_.emplace_back(p); }
    void remove(ParticleSystem& p) {
        // Also sweeps out handles whose system is gone.
        std::erase_if(live_, [&](const Handle<ParticleSystem>& h) { return !h || h.get() == &p; });
    }

private:
    void advance() {
        const float dt = Time::deltaTime();
        // Walking a copy keeps the iteration valid if the live list changes meanwhile.
        const auto snapshot = live_;
        for (const auto& h : snapshot)
            if (ParticleSystem* p = h.get(); p && p->isActiveAndEnabled()) p->advance(dt);
    }
    std::vector<Handle<ParticleSystem>> live_;
    int stepId_ = 0;
};

template <class F>
void eachSystem(ParticleSystem& self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(self);
        return;
    }
    for (ParticleSystem* p : self.object().getComponentsInChildren<ParticleSystem>(true)) f(*p);
}

} // namespace

void ParticleSystem::play(bool withChildren) {
    eachSystem(*this, withChildren, [](ParticleSystem& p) {
        p.playing_ = true;
        p.time_ = 0.0f;
    });
}

void ParticleSystem::stop(bool withChildren) {
    // The time is kept, but a later play() restarts from 0.
    eachSystem(*this, withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    if (time_ < duration) return;
    if (loop && duration > 0.0f) {
        // Keeps the overshoot: 5.2 seconds into a duration of 5 becomes 0.2. A zero duration takes
        // the other branch, since fmod by zero yields NaN.
        time_ = std::fmod(time_, duration);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

void ParticleSystem::awake() {
    // Starts this system alone; those below it follow their own playOnAwake.
    if (playOnAwake) play(false);
}

void ParticleSystem::onEnable() { ParticleRegistry::instance().add(*this); }

void ParticleSystem::onDisable() {
    if (auto* registry = Engine::find<ParticleRegistry>()) registry->remove(*this);
}

} // namespace eng
