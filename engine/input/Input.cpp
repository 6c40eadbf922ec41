/*
 * Queues injected key, axis and pointer events and applies them as one batch in a Loop step of the
 * Clocks phase. The batch updates the held state and rebuilds the flags that last one frame, so
 * key and pointer reads stay the same until the next batch. Axis reads combine the held keys with
 * the injected values.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace eng {

Input::Input() {
    stepId_ = Loop::instance().addStep(Phase::Clocks, kStepOrder, [this] { beginFrame(); });
}

Input::~Input() {
    // The step captures this, so it must leave the loop before the object goes. A null result
    // means there is no loop left to leave.
    if (Loop* loop = Engine::find<Loop>()) loop->removeStep(stepId_);
}

void Input::pressKey(KeyCode key) {
    Pending p;
    p.kind = Kind::Press;
    p.key = key;
    pending_.push_back(std::move(p));
}

void Input::releaseKey(KeyCode key) {
    Pending p;
    p.kind = Kind::Release;
    p.key = key;
    pending_.push_back(std::move(p));
}

void Input::setAxis(std::string_view axis, float value) {
    Pending p;
    p.kind = Kind::Axis;
    p.axis = std::string(axis);
    // std::clamp would let NaN through, so it becomes 0 first.
    p.value = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    pending_.push_back(std::move(p));
}

void Input::pointerDown(glm::vec2 screen) { queuePointer(PointerPhase::Down, screen); }
void Input::pointerMove(glm::vec2 screen) { queuePointer(PointerPhase::Move, screen); }
void Input::pointerUp(glm::vec2 screen) { queuePointer(PointerPhase::Up, screen); }

void Input::queuePointer(PointerPhase phase, glm::vec2 screen) {
    Pending p;
    p.kind = Kind::Pointer;
    p.pointer = {phase, screen};
    pending_.push_back(std::move(p));
}

void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    framePointer_.clear();
    pointerWentDown_ = pointerWentUp_ = false;
    std::vector<Pending> batch;
    // Swapping empties pending_ before the batch is applied, so anything queued from here on waits
    // for the next frame.
    batch.swap(pending_);
    for (const Pending& p : batch) {
        const auto k = static_cast<size_t>(p.key);
        switch (p.kind) {
        case Kind::Press:
            // A press of a key already held sets no second down flag. A press and release in one
            // batch leave held_ false but down_ and up_ both true, so a quick tap is still seen.
            if (k < kKeys && !held_[k]) held_[k] = down_[k] = true;
            break;
        case Kind::Release:
            if (k < kKeys && held_[k]) {
                held_[k] = false;
                up_[k] = true;
            }
            break;
        case Kind::Axis:
            injectedAxes_[p.axis] = p.value;
            break;
        case Kind::Pointer: {
            const PointerInput& e = p.pointer;
            // A down while held or an up while released is a repeat; it changes nothing.
            if (e.phase == PointerPhase::Down && pointerHeld_) break;
            if (e.phase == PointerPhase::Up && !pointerHeld_) break;
            pointerPosition_ = e.position;
            if (e.phase == PointerPhase::Down) pointerHeld_ = pointerWentDown_ = true;
            if (e.phase == PointerPhase::Up) {
                pointerHeld_ = false;
                pointerWentUp_ = true;
            }
            framePointer_.push_back(e);
            break;
        }
        }
    }
}

bool Input::getKey(KeyCode key) const {
    const auto k = static_cast<size_t>(key);
    // The range test makes KeyCode::Count, or a value cast from outside the enum, read as not
    // held.
    return k < kKeys && held_[k];
}

bool Input::getKeyDown(KeyCode key) const {
    const auto k = static_cast<size_t>(key);
    return k < kKeys && down_[k];
}

bool Input::getKeyUp(KeyCode key) const {
    const auto k = static_cast<size_t>(key);
    return k < kKeys && up_[k];
}

float Input::keyAxis(KeyCode negative1, KeyCode negative2, KeyCode positive1, KeyCode positive2) const {
    float v = 0.0f;
    // Two keys for one direction count once and opposite directions cancel: D with RightArrow
    // gives 1, A with D gives 0.
    if (getKey(positive1) || getKey(positive2)) v += 1.0f;
    if (getKey(negative1) || getKey(negative2)) v -= 1.0f;
    return v;
}

float Input::getAxisRaw(std::string_view axis) {
    float keys;
    if (axis == kHorizontal) {
        keys = keyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    } else if (axis == kVertical) {
        keys = keyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    } else {
        // insert() reports true only the first time a name is added, which limits the warning to
        // one per name.
        if (warnedAxes_.insert(std::string(axis)).second)
            Log::warning("Input axis '" + std::string(axis) + "' is not set up");
        return 0.0f;
    }
    const auto it = injectedAxes_.find(axis);
    const float injected = it == injectedAxes_.end() ? 0.0f : it->second;
    // A tie goes to the keys: with D held, an injected -1 still reads 1. With no key held, an
    // injected 0.4 reads 0.4.
    return std::fabs(injected) > std::fabs(keys) ? injected : keys;
}

} // namespace eng
