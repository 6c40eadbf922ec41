/*
 * Supplies an entity, a mediator and two kinds of state that record what the framework calls on
 * them. The entity owns the journal, and its mediators and the states built on it write their name
 * and the hook into it, so a test can compare the exact order of calls as one string. The ticking
 * state keeps times and deltas instead, since there the moment matters more than the order.
 */
#pragma once
// Recording entities, mediators and states for the entity framework tests: every hook writes a
// line to a shared journal.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/entities/BaseState.h"
#include "game/entities/BaseTickState.h"
#include "game/entities/BehaviourMediator.h"
#include "game/entities/EntityView.h"

namespace spytest {

struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    // The lines so far, comma-joined, and a fresh start.
    std::string take() {
        // Reading also empties the journal, so an expectation covers only what happened since the
        // previous take.
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : ", ") + l;
        lines.clear();
        return out;
    }
};

class ProbeEntity;

struct ProbeModel {
    std::string name;
};

class ProbeMediator : public game::BehaviourMediator<ProbeEntity> {
public:
    ProbeMediator(ProbeEntity& self, Journal& journal, std::string name)
        : BehaviourMediator(self), journal_(journal), name_(std::move(name)) {}
    void Update() override { journal_.add(name_ + ".update"); }
    void FixedUpdate() override { journal_.add(name_ + ".fixed"); }
    void Clear() override { journal_.add(name_ + ".clear"); }

private:
    // Only a reference is kept: the journal belongs to the entity and has to outlive the mediator.
    Journal& journal_;
    std::string name_;
};

// An entity whose Prepare registers `mediatorNames` in order.
class ProbeEntity : public game::EntityView<ProbeModel, ProbeEntity> {
public:
    // Created together with the entity because Prepare already hands it to the mediators.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Has to be filled before Prepare runs; names added later are not registered.
    std::vector<std::string> mediatorNames;
    int prepared = 0;

    using EntityView::RegisterMediator;

protected:
    void Prepare() override {
        // The base part comes first, so registration works on an entity the framework has already
        // set up.
        EntityView::Prepare();
        ++prepared;
        for (const auto& n : mediatorNames) RegisterMediator(std::make_shared<ProbeMediator>(*this, *journal, n));
    }
};

class ProbeState : public game::BaseState<ProbeEntity> {
public:
    ProbeState(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    bool stay = true;  // what OnCheckActive answers (beside the duration)
    void SetDuration(float seconds) { duration = seconds; }
    void SetOnEnd(std::function<void(bool)> f) { onEnd = std::move(f); }
    float StartTime() const { return startTime; }

    void Update(ProbeEntity&) override { journal_.add(name_ + ".update"); }

protected:
    void OnEnter(ProbeEntity&) override { journal_.add(name_ + ".enter"); }
    void OnResume(ProbeEntity&, bool isInitial) override { journal_.add(name_ + (isInitial ? ".resume(initial)" : ".resume")); }
    void OnEnd(ProbeEntity&, bool success) override { journal_.add(name_ + (success ? ".end(ok)" : ".end(dropped)")); }
    // Both conditions must hold. Clearing stay ends the state whatever its duration, while leaving
    // it set still lets the duration run out.
    bool OnCheckActive() override { return stay && BaseState::OnCheckActive(); }

private:
    Journal& journal_;
    std::string name_;
};

class ProbeTickState : public game::BaseTickState<ProbeEntity> {
public:
    std::vector<float> tickTimes;   // game time of each tick
    std::vector<float> tickDeltas;  // the deltaTime each tick got
    void SetPeriod(float p) { tickPeriod = p; }
    void ForceNextTick() { nextTickHard = true; }
    void AddThread(float period, std::vector<float>* log) {
        // The lambda stores the bare pointer, so the caller's vector must live as long as the
        // state can still be updated.
        ticks.push_back({[log](ProbeEntity&, float) { log->push_back(eng::Time::time()); }, period, 0.0f, false});
    }

protected:
    void Tick(ProbeEntity&, float deltaTime) override {
        // Times and deltas are appended together, so the same index in both vectors describes the
        // same tick.
        tickTimes.push_back(eng::Time::time());
        tickDeltas.push_back(deltaTime);
    }
};

} // namespace spytest
