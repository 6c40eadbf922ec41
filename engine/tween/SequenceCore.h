#pragma once
// A timeline of tweens, callbacks and pauses placed at times. Each step it moves through every
// start and end it passes in time order, so callbacks and completions run in sequence order
// however long the frame. It ends with its last item; its own time runs unshaped (linear).
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng::detail {

class SequenceCore final : public TweenCore {
public:
    // Places a tween at `at` seconds; refused (false) for a tween that is running, over, nested
    // elsewhere or holding this sequence, and once this sequence has begun.
    bool add(double at, const std::shared_ptr<TweenCore>& tween);
    bool addCallback(double at, std::function<void()> callback);
    // A pause at the end.
    bool addInterval(double seconds);

    // Where the next appended item starts: the end of everything so far.
    double end() const;
    // Start of the last tween or pause placed; joined items start there too.
    double lastStart() const { return lastStart_; }

    bool alive() const override;
    bool touches(const void* id) const override;
    double loopDuration() const override { return end(); }
    void abandon() override;

protected:
    void apply(double position) override;
    void restart() override;
    void rewindValues() override { restart(); }

private:
    struct Item {
        double at = 0;
        double pause = 0;                    // length of a pause
        std::shared_ptr<TweenCore> tween;    // or a tween
        std::function<void()> callback;      // or a callback
        bool done = false;
        double length() const { return tween ? tween->length() : pause; }
    };
    bool accepting() const;
    void place(Item item);
    // Brings every item up to `position`, in start order; false when the run was cut short.
    bool stepTo(double position);
    bool cut() { return over() || root().over(); }

    std::vector<Item> items_;  // kept in start order, ties in the order added
    std::vector<double> marks_;
    double lastStart_ = 0;
    double cursor_ = -1;
};

} // namespace eng::detail
