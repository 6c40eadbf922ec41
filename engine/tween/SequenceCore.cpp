/*
 * Items are added only before the start and kept sorted by start time. Each apply cuts the step at
 * the starts and ends it crosses, and stepTo brings the items up to each of those times in turn,
 * with cursor_ recording how far the run has come. Any item may end the whole run while it is
 * being stepped, so that is checked after each one. Restarting clears the done flags and puts the
 * cursor back before the first item.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace eng::detail {

bool SequenceCore::accepting() const {
    if (begun() || over()) {
        Log::error("A sequence takes no new items once it has started");
        return false;
    }
    return true;
}

void SequenceCore::place(Item item) {
    item.at = std::max(0.0, item.at);
    // Searching for the first later start puts a new item behind those with an equal start, which
    // keeps ties in the order added.
    const auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                      [](double at, const Item& other) { return at < other.at; });
    items_.insert(pos, std::move(item));
}

bool SequenceCore::add(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!accepting()) return false;
    if (!tween || tween->begun() || tween->over() || tween->parent()) {
        Log::error("Only a new tween that is in no sequence can join a sequence");
        return false;
    }
    // Walks up from this sequence through its parents, so neither the sequence itself nor one that
    // contains it can be nested inside it.
    for (TweenCore* t = this; t; t = t->parent())
        if (t == tween.get()) {
            Log::error("A sequence cannot hold itself");
            return false;
        }
    tween->setParent(this);
    lastStart_ = std::max(0.0, at);
    Item item;
    item.at = at;
    item.tween = tween;
    place(std::move(item));
    return true;
}

bool SequenceCore::addCallback(double at, std::function<void()> callback) {
    if (!accepting()) return false;
    Item item;
    item.at = at;
    item.callback = std::move(callback);
    place(std::move(item));
    return true;
}

bool SequenceCore::addInterval(double seconds) {
    if (!accepting()) return false;
    Item item;
    // Taken before the item is placed: with an end of 1.5, an interval of 0.5 covers 1.5 to 2.0.
    item.at = end();
    item.pause = std::max(0.0, seconds);
    lastStart_ = item.at;
    place(std::move(item));
    return true;
}

double SequenceCore::end() const {
    double e = 0;
    // The last item to start need not be the last to end: one at 0 lasting 3 outlasts one at 1
    // lasting 1.
    for (const Item& item : items_) e = std::max(e, item.at + item.length());
    return e;
}

bool SequenceCore::alive() const {
    // A child that has already ended no longer needs its target, so it is passed over.
    for (const Item& item : items_)
        if (item.tween && !item.tween->over() && !item.tween->alive()) return false;
    return true;
}

bool SequenceCore::touches(const void* id) const {
    for (const Item& item : items_)
        if (item.tween && item.tween->touches(id)) return true;
    return false;
}

void SequenceCore::abandon() {
    if (over()) return;
    TweenCore::abandon();
    for (Item& item : items_)
        if (item.tween) item.tween->abandon();
}

bool SequenceCore::stepTo(double position) {
    for (Item& item : items_) {
        // Items are in start order, so the first one not yet due ends the walk.
        if (position + kTweenTimeEpsilon < item.at) break;
        if (item.done) continue;
        if (item.callback) {
            // Marked before the call, so the callback already counts as done if it leads back into
            // this sequence.
            item.done = true;
            runGuarded(item.callback);
        } else if (item.tween) {
            if (!item.tween->alive()) {
                // A target destroyed while the sequence runs ends all of it, silently.
                root().abandon();
                return false;
            }
            // The child works in its own time: at position 2.5, a tween placed at 1 is sought to
            // 1.5.
            item.done = item.tween->seek(position - item.at);
        } else {
            item.done = position + kTweenTimeEpsilon >= item.at + item.pause;
        }
        if (cut()) return false;
    }
    return true;
}

void SequenceCore::apply(double position) {
    // Every start and end passed on the way, so that each item sees the times in between.
    marks_.clear();
    // From cursor 0.2 to position 1.0, a tween ending at 0.5 and a callback at 0.5 both add a mark
    // there. The second pass over an equal mark skips what the first one finished.
    for (const Item& item : items_) {
        for (double m : {item.at, item.at + item.length()})
            if (m > cursor_ + kTweenTimeEpsilon && m + kTweenTimeEpsilon < position) marks_.push_back(m);
    }
    std::sort(marks_.begin(), marks_.end());
    for (double m : marks_) {
        if (!stepTo(m)) return;
        cursor_ = m;
    }
    if (stepTo(position)) cursor_ = position;
}

void SequenceCore::restart() {
    // Goes backwards so that where several tweens drive the same value, the earliest is rewound
    // last and its starting value is the one that stays.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->done = false;
        if (it->tween) it->tween->rewind();
    }
    // Lies before every possible start, so items at 0 are crossed again as marks.
    cursor_ = -1;
}

} // namespace eng::detail
