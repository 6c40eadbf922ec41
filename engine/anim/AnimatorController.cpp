/*
 * Turns JSON records into checked animation clips and controllers, or throws a DataError at the
 * first fault it meets. The small readers at the top fetch one field each, apply its fallback and
 * check its type, while a Where value carries the file, record and field path down through the
 * nested parsers for the error text. A controller is built in a fixed order: parameters first,
 * then for each layer its state names, its states with their transitions, and last its any-state
 * transitions and default state. The order matters because a transition stores indices, so the
 * parameters and state names it refers to must already be known. Lookups by hash or name at run
 * time are plain linear searches that give -1 when nothing matches.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/core/StableSort.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/anim/StringHash.h"

namespace eng {

namespace {

using nlohmann::json;

// These two strings are matched exactly, including case, against state names and event functions
// in the data.
constexpr const char* kCloseState = "Close";
constexpr const char* kCloseEvent = "CloseAnimationComplete";

// Where in a record a value sits, for error texts: file, record and field path ("layers[0].name").
class Where {
public:
    Where(std::string file, std::string record, std::string path = {})
        : file_(std::move(file)), record_(std::move(record)), path_(std::move(path)) {}
    // Returns an extended copy and leaves this one unchanged, so a parser can keep its own Where
    // while handing deeper ones down. From "layers[0]", field("name") gives "layers[0].name"; from
    // an empty path it gives just "name", without a leading dot.
    Where field(std::string_view name) const {
        return Where(file_, record_, path_.empty() ? std::string(name) : path_ + "." + std::string(name));
    }
    Where item(size_t i) const { return Where(file_, record_, path_ + "[" + std::to_string(i) + "]"); }
    // Being noreturn lets callers use the checked value straight after the test, and lets
    // parameterType end without a return.
    [[noreturn]] void fail(std::string_view message) const { throw DataError(file_, record_, path_, std::string(message)); }

private:
    std::string file_, record_, path_;
};

// Null means the key is absent. A key present with a JSON null is still found, so it fails the
// caller's type check instead of taking the fallback. The pointer refers into the record and is
// valid only while that record lives.
const json* find(const json& o, const char* name) {
    const auto it = o.find(name);
    return it == o.end() ? nullptr : &*it;
}

const json& object(const json& v, const Where& at) {
    if (!v.is_object()) at.fail("must be an object");
    return v;
}

// A null fallback makes the field required. An empty string counts as present, so callers that
// can't accept one must test for it themselves.
std::string text(const json& o, const char* name, const Where& at, const char* fallback = nullptr) {
    const json* v = find(o, name);
    if (!v) {
        if (fallback) return fallback;
        at.field(name).fail("missing");
    }
    if (!v->is_string()) at.field(name).fail("must be a string");
    return v->get<std::string>();
}

float number(const json& o, const char* name, const Where& at, float fallback) {
    const json* v = find(o, name);
    if (!v) return fallback;
    if (!v->is_number()) at.field(name).fail("must be a number");
    const double d = v->get<double>();
    // The limit sits just under the largest float, about 3.4e38, so the narrowing below can't
    // overflow to infinity.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) at.field(name).fail("must be a finite number");
    return static_cast<float>(d);
}

int integer(const json& o, const char* name, const Where& at, int fallback) {
    const json* v = find(o, name);
    if (!v) return fallback;
    // The test is on how the number is stored, so 2.0 is refused even though its value is whole.
    if (!v->is_number_integer()) at.field(name).fail("must be an integer");
    const auto i = v->get<int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) at.field(name).fail("must fit in 32 bits");
    return static_cast<int>(i);
}

bool flag(const json& o, const char* name, const Where& at, bool fallback) {
    const json* v = find(o, name);
    if (!v) return fallback;
    if (!v->is_boolean()) at.field(name).fail("must be true or false");
    return v->get<bool>();
}

// An absent array gives null and an empty one gives a valid pointer. Callers that need at least
// one element must therefore test for both.
const json* array(const json& o, const char* name, const Where& at) {
    const json* v = find(o, name);
    if (v && !v->is_array()) at.field(name).fail("must be an array");
    return v;
}

// Shared by standalone clip records and by states that describe their clip inline; the caller
// supplies the name because the two take it from different places.
std::shared_ptr<AnimationClip> parseClipBody(const json& o, const Where& at, std::string name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = number(o, "length", at, AnimationClip::kDefaultLength);
    if (!(clip->length > 0.0f)) at.field("length").fail("must be above 0");
    clip->loop = flag(o, "loop", at, false);
    if (const json* events = array(o, "events", at)) {
        for (size_t i = 0; i < events->size(); ++i) {
            const Where e = at.field("events").item(i);
            const json& ev = object((*events)[i], e);
            AnimationEvent event;
            // The length has to be read before the events, as it is both the default time and the
            // upper bound. Both ends are allowed: in a clip of length 2, times 0 and 2 pass and
            // 2.5 fails.
            event.time = number(ev, "time", e, clip->length);
            if (event.time < 0.0f || event.time > clip->length) e.field("time").fail("must lie within the clip");
            event.functionName = text(ev, "function", e);
            if (event.functionName.empty()) e.field("function").fail("must not be empty");
            event.stringParameter = text(ev, "string", e, "");
            event.floatParameter = number(ev, "float", e, 0.0f);
            event.intParameter = integer(ev, "int", e, 0);
            clip->events.push_back(std::move(event));
        }
        // Events at equal times keep their listed order.
        stableInsertionSort(clip->events, [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    return clip;
}

AnimatorParameterType parameterType(const std::string& s, const Where& at) {
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    at.fail("must be float, int, bool or trigger");
}

ConditionMode conditionMode(const std::string& s, const Where& at) {
    static const std::map<std::string, ConditionMode, std::less<>> modes = {
        {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less},       {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};
    const auto it = modes.find(s);
    if (it == modes.end()) at.fail("must be if, ifNot, greater, less, equals or notEqual");
    return it->second;
}

// Equality tests are limited to Int, so a Float parameter can only be compared with greater or
// less, and Bool and Trigger only with if or ifNot.
bool modeFits(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
    case ConditionMode::If:
    case ConditionMode::IfNot:
        return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case ConditionMode::Greater:
    case ConditionMode::Less:
        return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
        return type == AnimatorParameterType::Int;
    }
    return false;
}

// Needs c's parameters to be complete and stateNames to hold every state of the layer, since both
// references are resolved to indices here.
AnimatorTransition parseTransition(const json& v, const Where& at, const AnimatorController& c,
                                   const std::vector<std::string>& stateNames) {
    const json& o = object(v, at);
    AnimatorTransition t;
    const std::string to = text(o, "to", at);
    const auto it = std::find(stateNames.begin(), stateNames.end(), to);
    if (it == stateNames.end()) at.field("to").fail("no state '" + to + "' in this layer");
    // The position in stateNames serves as the state index, which holds because fromJson appends
    // the states in the same order as their names.
    t.destination = static_cast<int>(it - stateNames.begin());
    // The key's presence alone switches the exit time on, so an exitTime of 0 still counts as one.
    // There is no upper limit: 1.5 is accepted.
    if (find(o, "exitTime")) {
        t.hasExitTime = true;
        t.exitTime = number(o, "exitTime", at, 1.0f);
        if (t.exitTime < 0.0f) at.field("exitTime").fail("must not be negative");
    }
    t.canTransitionToSelf = flag(o, "canTransitionToSelf", at, true);
    if (const json* conditions = array(o, "conditions", at)) {
        for (size_t i = 0; i < conditions->size(); ++i) {
            const Where w = at.field("conditions").item(i);
            const json& co = object((*conditions)[i], w);
            AnimatorCondition cond;
            const std::string param = text(co, "parameter", w);
            cond.parameter = c.parameterIndex(stringToHash(param));
            if (cond.parameter < 0) w.field("parameter").fail("no parameter '" + param + "'");
            const AnimatorParameterType type = c.parameters[static_cast<size_t>(cond.parameter)].type;
            const bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            // The default mode follows the parameter's type so that it always fits. A condition
            // that names only an Int parameter becomes Greater with threshold 0; one that names
            // only a trigger becomes If.
            cond.mode = conditionMode(text(co, "mode", w, boolish ? "if" : "greater"), w.field("mode"));
            if (!modeFits(cond.mode, type)) w.field("mode").fail("does not fit parameter '" + param + "'");
            cond.threshold = number(co, "threshold", w, 0.0f);
            t.conditions.push_back(cond);
        }
    }
    // With neither of them, nothing in the data would say when the transition is to be taken.
    if (!t.hasExitTime && t.conditions.empty()) at.fail("needs conditions or an exit time");
    return t;
}

} // namespace

int AnimatorLayer::stateIndex(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameterIndex(int32_t hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::layerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimationClip> clipFromJson(const json& record, std::string_view file) {
    // The name isn't known yet, so errors up to this point are reported under the placeholder
    // record "clip"; later ones use the clip's own name.
    const Where top{std::string(file), "clip"};
    const json& o = object(record, top);
    const std::string name = text(o, "name", top);
    return parseClipBody(o, Where(std::string(file), name), name);
}

// The controller stays local until the end, so a throw discards it whole and no caller sees a
// partly built one.
std::shared_ptr<const AnimatorController> AnimatorController::fromJson(const json& record, std::string_view file,
                                                                       const ClipLookup& clips) {
    const Where top{std::string(file), "controller"};
    const json& o = object(record, top);
    auto c = std::make_shared<AnimatorController>();
    c->name = text(o, "name", top);
    const Where at(std::string(file), c->name);

    if (const json* params = array(o, "parameters", at)) {
        for (size_t i = 0; i < params->size(); ++i) {
            const Where w = at.field("parameters").item(i);
            const json& po = object((*params)[i], w);
            AnimatorParameterInfo p;
            p.name = text(po, "name", w);
            p.hash = stringToHash(p.name);
            // The comparison is by hash, because that is how parameters are looked up later. Two
            // different names that share a hash are therefore refused as well, with the same
            // message.
            if (c->parameterIndex(p.hash) >= 0) w.field("name").fail("'" + p.name + "' is declared twice");
            p.type = parameterType(text(po, "type", w), w.field("type"));
            switch (p.type) {
            case AnimatorParameterType::Float:
                p.defaultFloat = number(po, "default", w, 0.0f);
                break;
            case AnimatorParameterType::Int:
                p.defaultInt = integer(po, "default", w, 0);
                break;
            case AnimatorParameterType::Bool:
                p.defaultBool = flag(po, "default", w, false);
                break;
            // A trigger has no default to read; a "default" key on one is ignored.
            case AnimatorParameterType::Trigger:
                break;
            }
            c->parameters.push_back(std::move(p));
        }
    }

    const json* layers = array(o, "layers", at);
    if (!layers || layers->empty()) at.field("layers").fail("needs at least one layer");
    for (size_t li = 0; li < layers->size(); ++li) {
        const Where lw = at.field("layers").item(li);
        const json& lo = object((*layers)[li], lw);
        AnimatorLayer layer;
        layer.name = text(lo, "name", lw);
        if (c->layerIndex(layer.name) >= 0) lw.field("name").fail("'" + layer.name + "' is declared twice");
        // Only the first layer starts at full weight by default; a later layer that omits "weight"
        // starts at 0.
        layer.defaultWeight = number(lo, "weight", lw, li == 0 ? 1.0f : 0.0f);
        layer.ikPass = flag(lo, "ikPass", lw, false);

        const json* states = array(lo, "states", lw);
        if (!states || states->empty()) lw.field("states").fail("needs at least one state");
        // Names are gathered in a pass of their own so that a transition can point to a state
        // listed further down, or to its own state.
        std::vector<std::string> names;
        for (size_t si = 0; si < states->size(); ++si) {
            const Where sw = lw.field("states").item(si);
            const json& so = object((*states)[si], sw);
            names.push_back(text(so, "name", sw));
            // The new name is already in the list, so one match is the name itself and a second
            // one is a duplicate.
            if (std::count(names.begin(), names.end(), names.back()) > 1)
                sw.field("name").fail("'" + names.back() + "' is declared twice");
        }
        for (size_t si = 0; si < states->size(); ++si) {
            const Where sw = lw.field("states").item(si);
            const json& so = (*states)[si];
            AnimatorState state;
            state.name = names[si];
            state.hash = stringToHash(state.name);
            state.speed = number(so, "speed", sw, 1.0f);
            // Presence is what counts here: even "loop": false makes the state describe its own
            // clip and so conflicts with "clip".
            const bool inlineClip = find(so, "length") || find(so, "loop") || find(so, "events");
            if (const json* clipName = find(so, "clip")) {
                if (inlineClip) sw.fail("give either a clip name or length, loop and events");
                if (!clipName->is_string()) sw.field("clip").fail("must be a string");
                const std::string key = clipName->get<std::string>();
                // The lookup may be an empty function, as it is by default, and calling that would
                // throw bad_function_call. In that case any clip name is reported as unknown.
                state.clip = clips ? clips(key) : nullptr;
                if (!state.clip) sw.field("clip").fail("no clip '" + key + "'");
            } else if (inlineClip) {
                state.clip = parseClipBody(so, sw, state.name);
            } else if (state.name == kCloseState) {
                auto clip = std::make_shared<AnimationClip>();
                clip->name = state.name;
                // The event sits exactly at the clip's length, the latest time an event may have.
                clip->events.push_back(AnimationEvent{clip->length, kCloseEvent, {}, 0.0f, 0});
                state.clip = std::move(clip);
            } else {
                // A state without clip data still gets an eventless clip of its own, so state.clip
                // is never null after this chain.
                auto clip = std::make_shared<AnimationClip>();
                clip->name = state.name;
                state.clip = std::move(clip);
            }
            // Screens wait for this event before they are released; without it a pop never ends.
            if (state.name == kCloseState && !state.clip->raises(kCloseEvent))
                sw.fail("a Close state must raise CloseAnimationComplete");
            if (const json* ts = array(so, "transitions", sw))
                for (size_t ti = 0; ti < ts->size(); ++ti)
                    state.transitions.push_back(parseTransition((*ts)[ti], sw.field("transitions").item(ti), *c, names));
            layer.states.push_back(std::move(state));
        }
        if (const json* any = array(lo, "anyState", lw))
            for (size_t ti = 0; ti < any->size(); ++ti)
                layer.anyState.push_back(parseTransition((*any)[ti], lw.field("anyState").item(ti), *c, names));
        // Falls back to the first listed state. The emptiness check above guarantees that
        // names.front() exists, and text returns a copy, so the borrowed pointer isn't kept.
        const std::string defaultState = text(lo, "defaultState", lw, names.front().c_str());
        const auto it = std::find(names.begin(), names.end(), defaultState);
        if (it == names.end()) lw.field("defaultState").fail("no state '" + defaultState + "'");
        layer.defaultState = static_cast<int>(it - names.begin());
        c->layers.push_back(std::move(layer));
    }
    return c;
}

} // namespace eng
