/*
 * Each method first locks the weak core and falls back to doing nothing, or to a neutral answer,
 * when it is gone. Settings are written straight into the core, while the sequence methods work
 * out a start time and leave it to SequenceCore to accept or refuse the item. A refused item does
 * not break the chain.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRunner.h"

namespace eng {

namespace {
// The sequence behind a handle, kept alive while it is being filled.
std::shared_ptr<detail::SequenceCore> sequenceOf(const Tween& handle) {
    // Null both when the core is gone and when it is not a sequence, so callers need only one
    // check.
    return std::dynamic_pointer_cast<detail::SequenceCore>(handle.core());
}
} // namespace

Tween& Tween::setEase(Ease ease) {
    if (auto c = core()) c->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto c = core()) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::setLoops(int count) {
    // Stored as -1 for endless or as a count of at least 1: -5 becomes -1, 0 becomes 1, and 3
    // stays 3.
    if (auto c = core()) c->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (auto c = core()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto c = core()) c->onComplete = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    if (auto c = core()) TweenRunner::instance().kill(*c, complete);
}

bool Tween::isActive() const {
    auto c = core();
    if (!c) return false;
    // For a nested tween the outermost sequence counts as well: once that is over, or has lost a
    // target it still needs, the child reads as inactive.
    const detail::TweenCore& root = c->root();
    return !c->over() && !root.over() && root.alive();
}

Task<void> Tween::completion() const {
    if (auto c = core()) return c->completion();
    // With no core left, the caller gets a task that has already ended, so awaiting it does not
    // hang.
    CompletionSource<void> none;
    none.trySet();
    return none.task();
}

Sequence& Sequence::append(const Tween& tween) {
    // Appending tweens of 1 and 2 seconds places them at 0 and 1, for a duration of 3; a join
    // after that starts at 1.
    if (auto s = sequenceOf(*this)) s->add(s->end(), tween.core());
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    if (auto s = sequenceOf(*this)) s->add(s->lastStart(), tween.core());
    return *this;
}

Sequence& Sequence::insert(float at, const Tween& tween) {
    if (auto s = sequenceOf(*this)) s->add(at, tween.core());
    return *this;
}

Sequence& Sequence::interval(float seconds) {
    if (auto s = sequenceOf(*this)) s->addInterval(seconds);
    return *this;
}

Sequence& Sequence::callback(std::function<void()> fn) {
    // A callback does not move lastStart, so a join after it still lines up with the last tween or
    // interval.
    if (auto s = sequenceOf(*this)) s->addCallback(s->end(), std::move(fn));
    return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
    if (auto s = sequenceOf(*this)) s->addCallback(at, std::move(fn));
    return *this;
}

float Sequence::duration() const {
    const auto s = sequenceOf(*this);
    return s ? static_cast<float>(s->end()) : 0.0f;
}

} // namespace eng
