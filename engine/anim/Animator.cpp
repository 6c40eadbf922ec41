/*
 * Runs animation controllers without drawing anything: parameters set by callers drive state
 * changes, and clips raise events as time passes over them. Enabled animators are listed in a
 * subsystem that the loop calls once per step. Each update moves all layers forward and only
 * gathers the events that fall due, then raises them, then runs the inverse-kinematics handlers.
 * Public calls go through ready(), directly or by way of parameter() and validLayer(), which finds
 * the controller and rebuilds the state tables when it has changed. Receivers may change or
 * destroy the animator, so it is checked again after they run.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace eng {

template <>
struct EnumNames<HumanBodyBones> {
    using E = HumanBodyBones;
    // The count must match the list: a larger one would compile and leave entries with empty
    // names.
    static constexpr std::array<std::pair<std::string_view, E>, 9> values{{
        {"Hips", E::Hips},
        {"Spine", E::Spine},
        {"Chest", E::Chest},
        {"Neck", E::Neck},
        {"Head", E::Head},
        {"LeftHand", E::LeftHand},
        {"RightHand", E::RightHand},
        {"LeftFoot", E::LeftFoot},
        {"RightFoot", E::RightFoot},
    }};
};

namespace {

// Transitions one layer may take in one update; more means a cycle of instant transitions.
constexpr int kMaxTransitionsPerUpdate = 16;
// Loops of one clip whose events one update raises at most.
constexpr int kMaxLoopsPerUpdate = 64;

// Live animators in creation order, advanced in phase 6.
class AnimatorSystem : public Subsystem {
public:
    static AnimatorSystem& instance() { return Engine::get<AnimatorSystem>(); }
    AnimatorSystem() {
        // The step captures this, so the destructor has to remove it.
        stepId_ = Loop::instance().addStep(Phase::Animator, Animator::kPhaseOrder, [this] { advance(); });
    }
    ~AnimatorSystem() override {
        // The loop may be gone already at shutdown, and is then left alone.
        if (Loop* loop = Engine::find<Loop>()) loop->removeStep(stepId_);
    }
    uint64_t nextOrdinal() { return ++lastOrdinal_; }
    void add(Animator& a, uint64_t ordinal) {
        // Keeps the list sorted by ordinal, so an animator that is enabled again returns to its
        // old place: with 1, 2, 3 listed, switching 2 off and on gives 1, 2, 3 and not 1, 3, 2.
        auto at = std::lower_bound(live_.begin(), live_.end(), ordinal,
                                   [](const Entry& e, uint64_t o) { return e.ordinal < o; });
        live_.insert(at, Entry{ordinal, Handle<Animator>(a)});
    }
    void remove(uint64_t ordinal) {
        std::erase_if(live_, [ordinal](const Entry& e) { return e.ordinal == ordinal; });
    }

private:
    struct Entry {
        uint64_t ordinal;
        Handle<Animator> animator;
    };
    void advance() {
        const float dt = Time::deltaTime();
        // A copy, since event methods may enable or disable animators and so change live_ during
        // the pass. One added now waits for the next step, and one destroyed in the meantime
        // yields a null handle.
        const auto snapshot = live_;
        for (const Entry& e : snapshot) {
            Animator* a = e.animator.get();
            if (a && a->isActiveAndEnabled()) Scene::instance().invoke(*a, [a, dt] { a->update(dt); });
        }
    }
    std::vector<Entry> live_;
    uint64_t lastOrdinal_ = 0;
    int stepId_ = 0;
};

const char* typeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

} // namespace

// The ordinal is fixed at construction, so the order of updates does not depend on when animators
// are enabled.
Animator::Animator() : ordinal_(AnimatorSystem::instance().nextOrdinal()) {}

void Animator::awake() { ready(); }

void Animator::onEnable() { AnimatorSystem::instance().add(*this, ordinal_); }

void Animator::onDisable() {
    if (auto* system = Engine::find<AnimatorSystem>()) system->remove(ordinal_);
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_.name = controller ? controller->name : std::string();
    controller_.controller = std::move(controller);
    // Forces a rebuild even when the same controller is set again, which puts parameters and
    // layers back to their defaults.
    builtFor_ = nullptr;
    ready();
}

std::shared_ptr<const AnimatorController> Animator::controller() {
    ready();
    return controller_.controller;
}

// Fills values_ and layers_ in the order of the controller's parameters and layers, so the same
// index serves both sides. Each layer starts in its default state at time 0, marked as just
// entered; the first layer has weight 1 whatever its default weight says.
void Animator::reset() {
    values_.clear();
    layers_.clear();
    builtFor_ = controller_.controller.get();
    if (!builtFor_) return;
    for (const AnimatorParameterInfo& p : builtFor_->parameters)
        values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    for (size_t i = 0; i < builtFor_->layers.size(); ++i) {
        const AnimatorLayer& l = builtFor_->layers[i];
        layers_.push_back(LayerState{l.defaultState, 0.0f, true, i == 0 ? 1.0f : l.defaultWeight});
    }
}

// Looks the controller up by name when only a name is set, and tries again on later calls while it
// is unknown, so a library loaded late is still picked up. False means there is no controller and
// builtFor_ must not be used.
bool Animator::ready() {
    if (!controller_.controller && !controller_.name.empty()) {
        controller_.controller = AnimationLibrary::instance().controller(controller_.name);
        if (!controller_.controller)
            warnOnce("#unknown", "controller '" + controller_.name + "' does not exist");
    }
    // The pointer last built for shows whether the tables still fit the controller.
    if (builtFor_ != controller_.controller.get() || (builtFor_ && layers_.empty())) reset();
    return builtFor_ != nullptr;
}

void Animator::warnOnce(const std::string& key, const std::string& text) {
    // The key is recorded only while warnings are on, so a problem met while they were off is
    // still reported once they are on.
    if (logWarnings && warned_.insert(key).second) Log::warning("Animator on '" + object().name() + "': " + text);
}

// Gives the index into values_, or -1 with a warning when there is no controller, no such id or
// another type. The lookup goes by id alone; the name only makes the message readable.
int Animator::parameter(int32_t id, std::string_view name, AnimatorParameterType type) {
    if (!ready()) {
        warnOnce("#controller", "no controller is set");
        return -1;
    }
    const std::string label = name.empty() ? "with id " + std::to_string(id) : "'" + std::string(name) + "'";
    const int i = builtFor_->parameterIndex(id);
    if (i < 0) {
        warnOnce("param:" + std::to_string(id), "parameter " + label + " does not exist");
        return -1;
    }
    if (builtFor_->parameters[static_cast<size_t>(i)].type != type) {
        warnOnce("type:" + std::to_string(id) + ":" + typeName(type),
                 "parameter " + label + " is not a " + typeName(type));
        return -1;
    }
    return i;
}

void Animator::setFloat(int32_t id, float value, std::string_view name) {
    if (const int i = parameter(id, name, AnimatorParameterType::Float); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
float Animator::getFloat(int32_t id, std::string_view name) {
    const int i = parameter(id, name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::setInteger(int32_t id, int value, std::string_view name) {
    if (const int i = parameter(id, name, AnimatorParameterType::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
int Animator::getInteger(int32_t id, std::string_view name) {
    const int i = parameter(id, name, AnimatorParameterType::Int);
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
void Animator::setBool(int32_t id, bool value, std::string_view name) {
    if (const int i = parameter(id, name, AnimatorParameterType::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
bool Animator::getBool(int32_t id, std::string_view name) {
    const int i = parameter(id, name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
// A trigger is kept as a bool that stays set until a transition with a condition on it is taken,
// or until it is cleared here with false.
void Animator::setTriggerValue(int32_t id, bool value, std::string_view name) {
    if (const int i = parameter(id, name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = value;
}

int Animator::layerCount() { return ready() ? static_cast<int>(builtFor_->layers.size()) : 0; }

int Animator::getLayerIndex(std::string_view layerName) { return ready() ? builtFor_->layerIndex(layerName) : -1; }

bool Animator::validLayer(int layer) {
    if (!ready()) {
        warnOnce("#controller", "no controller is set");
        return false;
    }
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    warnOnce("layer:" + std::to_string(layer), "layer index " + std::to_string(layer) + " is out of range");
    return false;
}

std::string Animator::getLayerName(int layer) {
    return validLayer(layer) ? builtFor_->layers[static_cast<size_t>(layer)].name : std::string();
}

float Animator::getLayerWeight(int layer) { return validLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f; }

void Animator::setLayerWeight(int layer, float weight) {
    // The first layer keeps its full weight, so a change to it is ignored without a warning.
    if (!validLayer(layer) || layer == 0) return;
    // The weight is not clamped; only NaN is replaced, by 0.
    layers_[static_cast<size_t>(layer)].weight = std::isnan(weight) ? 0.0f : weight;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) {
    AnimatorStateInfo info;
    if (!validLayer(layer)) return info;
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    const AnimatorState& s = builtFor_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    info.shortNameHash = s.hash;
    info.length = s.clip->length;
    // The time is not wrapped at the end of a loop, so this passes 1: a clip of 0.25 seconds at
    // time 0.625 gives 2.5, halfway through its third loop.
    info.normalizedTime = ls.time / s.clip->length;
    info.speed = s.speed;
    info.loop = s.clip->loop;
    return info;
}

std::string Animator::currentStateName(int layer) {
    if (!validLayer(layer)) return {};
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    return builtFor_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)].name;
}

// Jumps to a state at once, without a transition or any check of conditions. A negative layer
// means the first one that has a state of this name.
void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    if (!ready()) {
        warnOnce("#controller", "no controller is set");
        return;
    }
    const int32_t hash = stringToHash(stateName);
    int li = layer, si = -1;
    if (layer < 0) {
        // Without a match si stays -1, so the check below returns before li, now past the end, is
        // used.
        for (li = 0; li < static_cast<int>(layers_.size()); ++li)
            if ((si = builtFor_->layers[static_cast<size_t>(li)].stateIndex(hash)) >= 0) break;
    } else if (validLayer(layer)) {
        si = builtFor_->layers[static_cast<size_t>(layer)].stateIndex(hash);
    } else {
        return;
    }
    if (si < 0) {
        warnOnce("state:" + std::string(stateName), "state '" + std::string(stateName) + "' does not exist");
        return;
    }
    LayerState& ls = layers_[static_cast<size_t>(li)];
    const AnimationClip& clip = *builtFor_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(si)].clip;
    ls.state = si;
    // Share of the clip turned into seconds: 0.5 in a 2 second clip starts at 1. Negative and
    // non-finite values start at 0.
    ls.time = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) * clip.length : 0.0f;
    // Lets an event placed exactly at the start time be raised.
    ls.entered = true;
}

void Animator::setLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    lookAt_.weight = weight;
    lookAt_.body = bodyWeight;
    lookAt_.head = headWeight;
    lookAt_.eyes = eyesWeight;
    lookAt_.clamp = clampWeight;
}

Transform* Animator::getBoneTransform(HumanBodyBones bone) const {
    // The first binding for the bone decides, even when its object is empty.
    for (const BoneBinding& b : bones)
        if (b.bone == bone) return b.object ? &b.object->transform() : nullptr;
    return nullptr;
}

// True when all conditions hold, so also for an empty list. Int parameters are compared as floats;
// If and IfNot read the bool, which also holds triggers.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isInt = builtFor_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Int;
        const float x = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If:
            ok = v.b;
            break;
        case ConditionMode::IfNot:
            ok = !v.b;
            break;
        case ConditionMode::Greater:
            ok = x > c.threshold;
            break;
        case ConditionMode::Less:
            ok = x < c.threshold;
            break;
        case ConditionMode::Equals:
            ok = x == c.threshold;
            break;
        case ConditionMode::NotEqual:
            ok = x != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells at which time, on the state's own unwrapped clock, the transition may leave. For a clip
// that does not loop, or an exit time of 1 or more, there is a single such moment; once it has
// passed, the answer is the current time, so the exit stays open.
float Animator::exitMoment(const AnimatorTransition& t, const AnimationClip& clip, const LayerState& ls) {
    const float target = t.exitTime * clip.length;
    if (!clip.loop || t.exitTime >= 1.0f) return std::max(target, ls.time);
    // A looping state offers the exit once per loop, at the same share of the clip.
    float at = std::floor(ls.time / clip.length) * clip.length + target;
    // With a 2 second loop, exit time 0.25 and the clock at 4.75, the moment in this loop is 4.5
    // and has passed, so 6.5 is given. A moment equal to the clock counts only just after entry;
    // otherwise the previous update has already covered it.
    if (at < ls.time || (at == ls.time && !ls.entered)) at += clip.length;
    return at;
}

// Uses up the triggers the transition asked for, so one trigger does not fire a second transition,
// then starts the destination at time 0.
void Animator::take(LayerState& ls, const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (builtFor_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    ls.state = t.destination;
    ls.time = 0.0f;
    ls.entered = true;
}

// Adds the events of the layer's current state between two times. The start counts only when
// inclusive is set, just after entry; in later updates it was the end of the previous range, and
// counting it again would raise an event twice.
void Animator::collectEvents(int layer, float from, float to, bool inclusive, std::vector<DueEvent>& due) const {
    const LayerState& ls = layers_[static_cast<size_t>(layer)];
    // Layers above the first raise no events unless their weight is above 0.
    if (layer != 0 && !(ls.weight > 0.0f)) return;
    const auto& clip = builtFor_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)].clip;
    if (clip->events.empty()) return;
    const auto inRange = [&](float at) { return (inclusive ? at >= from : at > from) && at <= to; };
    // The clock runs on past the end of such a clip, so each event time is crossed once.
    if (!clip->loop) {
        for (const AnimationEvent& e : clip->events)
            if (inRange(e.time)) due.push_back(DueEvent{layer, &e, clip});
        return;
    }
    const float len = clip->length;
    const double first = std::floor(from / len), last = std::floor(to / len);
    // Limited before the cast, so a huge step cannot overflow the int.
    const int loops = static_cast<int>(std::min(last - first, static_cast<double>(kMaxLoopsPerUpdate)));
    // Checks each loop the range touches. With a length of 1, a range from 0.9 to 2.1 covers bases
    // 0, 1 and 2, and an event at 0.5 is found once, at 1.5.
    for (int k = 0; k <= loops; ++k) {
        const float base = static_cast<float>(first + k) * len;
        for (const AnimationEvent& e : clip->events)
            if (inRange(base + e.time)) due.push_back(DueEvent{layer, &e, clip});
    }
}

// Spends one update's time on a layer, which may pass through several states. Each round takes an
// instant transition if one holds, else the earliest exit within reach, else plays the rest of the
// time and returns.
void Animator::advanceLayer(int layer, float dt, std::vector<DueEvent>& due) {
    const AnimatorLayer& def = builtFor_->layers[static_cast<size_t>(layer)];
    LayerState& ls = layers_[static_cast<size_t>(layer)];
    // Time left for this layer, before the state's own speed. A negative step or speed counts as
    // 0, so clips do not run backwards.
    float budget = std::max(dt, 0.0f) * std::max(speed, 0.0f);
    for (int taken = 0; taken <= kMaxTransitionsPerUpdate; ++taken) {
        const AnimatorState& state = def.states[static_cast<size_t>(ls.state)];
        const AnimationClip& clip = *state.clip;
        const auto allowed = [&](const AnimatorTransition& t, bool any) {
            // Only any-state transitions can be refused for leading back to the current state.
            return !any || t.canTransitionToSelf || t.destination != ls.state;
        };
        // The last round may not take a transition, so it always ends in the plain advance below.
        const bool mayTransition = taken < kMaxTransitionsPerUpdate;

        const AnimatorTransition* instant = nullptr;
        // Any-state transitions are asked before the state's own, and within each list the first
        // that holds wins.
        for (const AnimatorTransition& t : def.anyState)
            if (!instant && !t.hasExitTime && allowed(t, true) && conditionsHold(t)) instant = &t;
        for (const AnimatorTransition& t : state.transitions)
            if (!instant && !t.hasExitTime && conditionsHold(t)) instant = &t;
        if (instant && mayTransition) {
            take(ls, *instant);
            continue;
        }

        const float rate = std::max(state.speed, 0.0f);
        const float step = budget * rate;
        const AnimatorTransition* exit = nullptr;
        float exitAt = std::numeric_limits<float>::infinity();
        const auto consider = [&](const AnimatorTransition& t, bool any) {
            if (!t.hasExitTime || !allowed(t, any) || !conditionsHold(t)) return;
            const float at = exitMoment(t, clip, ls);
            // The strict comparison gives a tie to the one considered first.
            if (at < exitAt) {
                exitAt = at;
                exit = &t;
            }
        };
        for (const AnimatorTransition& t : def.anyState) consider(t, true);
        for (const AnimatorTransition& t : state.transitions) consider(t, false);

        if (exit && mayTransition && exitAt <= ls.time + step) {
            // Has to run before take(), which changes the state and clock it reads.
            collectEvents(layer, ls.time, exitAt, ls.entered, due);
            // Charges only the time used up to the exit: with 0.5 left, a rate of 2, the clock at
            // 1.0 and the exit at 1.4, it costs 0.2 and leaves 0.3 for the next state. A rate of 0
            // is not divided by.
            if (rate > 0.0f) budget = std::max(0.0f, budget - (exitAt - ls.time) / rate);
            take(ls, *exit);
            continue;
        }
        // Collected before the clock moves, as the range starts at the old time.
        collectEvents(layer, ls.time, ls.time + step, ls.entered, due);
        ls.time += step;
        ls.entered = false;
        return;
    }
}

void Animator::raise(const DueEvent& due) {
    bool handled = false;
    // Gathered as handles before any call, since an event method may destroy other components.
    // Each one is looked up and checked again before its turn.
    std::vector<Handle<Component>> receivers;
    for (Component* c : object().getComponents<Component>())
        if (dynamic_cast<AnimationEventReceiver*>(c)) receivers.emplace_back(c, c->lifeToken());
    for (const auto& h : receivers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // The call stands before the "or", so later receivers still hear an event that an earlier
        // one has handled.
        Scene::instance().invoke(*c, [&] { handled = dynamic_cast<AnimationEventReceiver*>(c)->onAnimationEvent(*due.event) || handled; });
    }
    if (!handled)
        warnOnce("event:" + due.event->functionName,
                 "animation event '" + due.event->functionName + "' has no receiver");
}

// Events are raised only after all layers have moved, so a receiver that changes the controller or
// state does not disturb the layers halfway.
void Animator::update(float dt) {
    if (!ready()) return;
    std::vector<DueEvent> due;
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) advanceLayer(layer, dt, due);

    const Handle<Animator> self(*this);
    for (const DueEvent& e : due) {
        // A receiver may have destroyed or disabled this animator, and the remaining events are
        // then dropped. The handle is tested first, because members must not be touched after
        // destruction.
        if (!self || !isActiveAndEnabled()) return;
        raise(e);
    }
    if (!self || !isActiveAndEnabled() || !builtFor_) return;
    // A shared copy keeps the controller alive through the loop, even if a handler sets another
    // one.
    const auto controller = controller_.controller;
    for (int layer = 0; layer < static_cast<int>(controller->layers.size()); ++layer) {
        if (!controller->layers[static_cast<size_t>(layer)].ikPass) continue;
        std::vector<Handle<Component>> handlers;
        for (Component* c : object().getComponents<Component>())
            if (dynamic_cast<AnimatorIKHandler*>(c)) handlers.emplace_back(c, c->lifeToken());
        for (const auto& h : handlers) {
            Component* c = h.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            Scene::instance().invoke(*c, [&] { dynamic_cast<AnimatorIKHandler*>(c)->onAnimatorIK(layer); });
        }
        // The next layer reads the object again, which is not possible once a handler has
        // destroyed the animator.
        if (!self) return;
    }
}

} // namespace eng

ENG_REGISTER_COMPONENT(eng::Animator);
