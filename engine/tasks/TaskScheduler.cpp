/*
 * Keeps coroutine frames in reusable slots and drives them from two loop steps: takeMail collects
 * posted actions from the mailbox, and drain runs them, cancels tasks whose owner expired, then
 * continues whatever is due. Settling a state hands back its waiters, which either run at once
 * (endFrame, cancel, finishNow) or pass through the ready heap (finishQueued). Continued code can
 * re-enter the scheduler and grow its vectors, so entries are copied out or looked up again rather
 * than held across such calls.
 */
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace eng {

namespace {

// The one thread-safe entry: other threads cannot look subsystems up, so posts land here and the
// scheduler takes them at the start of each frame.
struct Mailbox {
    std::mutex mutex;
    std::vector<TaskScheduler::Action> actions;
    bool open = false;  // a scheduler exists to take them
    std::thread::id mainThread;
};

// The static is built on first use, which the language makes thread-safe, so a thread can post
// before a scheduler exists.
Mailbox& mailbox() {
    static Mailbox box;
    return box;
}

template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Log::error(describeCurrentException());
    }
}

// The standard heap functions keep the largest element in front, so this reversed order puts the
// smallest key there, then the lowest seq: (5, 9) comes out before (5, 12) and (6, 1).
bool later(const auto& a, const auto& b) { return a.key != b.key ? a.key > b.key : a.seq > b.seq; }

// An exception_ptr shows its type only when rethrown. It must not be null here; endFrame tests for
// that first.
bool isCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void post(std::function<void()> action) {
    auto& box = mailbox();
    bool start = false;
    {
        std::lock_guard lock(box.mutex);
        box.actions.push_back(std::move(action));
        start = !box.open && (box.mainThread == std::thread::id() || box.mainThread == std::this_thread::get_id());
    }
    // Done after the lock is released, because the constructor locks the same mutex and would
    // deadlock.
    if (start) TaskScheduler::instance();
}

TaskScheduler::TaskScheduler() {
    loop_ = &Loop::instance();
    {
        auto& box = mailbox();
        std::lock_guard lock(box.mutex);
        box.open = true;
        // The destructor leaves this set, so once a scheduler has gone, only posts from this
        // thread can start the next one.
        box.mainThread = std::this_thread::get_id();
    }
    boundaryStep_ = loop_->addStep(Phase::Clocks, INT_MIN, [this] { takeMail(); });
    drainStep_ = loop_->addStep(Phase::Continuations, 0, [this] { drain(); });
}

TaskScheduler::~TaskScheduler() {
    {
        auto& box = mailbox();
        std::lock_guard lock(box.mutex);
        box.open = false;
        box.actions.clear();
    }
    if (Loop* loop = Engine::find<Loop>()) {
        loop->removeStep(boundaryStep_);
        loop->removeStep(drainStep_);
    }
    // Free pending frames newest first; nothing resumes while they go.
    std::vector<uint32_t> slots;
    for (uint32_t i = 0; i < frames_.size(); ++i)
        if (frames_[i].handle) slots.push_back(i);
    // Slots are reused, so age comes from serial: slot 0 with serial 7 is freed before slot 3 with
    // serial 4.
    std::sort(slots.begin(), slots.end(),
              [this](uint32_t a, uint32_t b) { return frames_[a].serial > frames_[b].serial; });
    for (uint32_t i : slots) {
        Frame& f = frames_[i];
        if (!f.handle) continue;
        const auto handle = f.handle;
        // Cleared before destroy, so destructors inside the frame that look this task up by id
        // find nothing.
        f.state->frame = 0;
        f.handle = {};
        f.state.reset();
        handle.destroy();
    }
}

int64_t TaskScheduler::nowTicks() const { return loop_->clock().unscaledTicks; }

void TaskScheduler::post(Action action) { eng::post(std::move(action)); }

TaskScheduler::Frame* TaskScheduler::find(uint64_t id) {
    // The low half of an id is the slot, the high half the generation. Id 0x200000005 means slot
    // 5, generation 2; once that slot is reused its generation is 3 and the old id finds nothing.
    // The pointer returned is good only until addFrame grows the vector.
    const auto slot = static_cast<uint32_t>(id);
    if (slot >= frames_.size()) return nullptr;
    Frame& f = frames_[slot];
    return f.handle && f.generation == static_cast<uint32_t>(id >> 32) ? &f : nullptr;
}

uint64_t TaskScheduler::addFrame(std::coroutine_handle<> handle, std::shared_ptr<detail::StateBase> state) {
    uint32_t slot;
    if (!freeFrames_.empty()) {
        slot = freeFrames_.back();
        freeFrames_.pop_back();
    } else {
        slot = static_cast<uint32_t>(frames_.size());
        frames_.emplace_back();
    }
    Frame& f = frames_[slot];
    f.handle = handle;
    f.state = std::move(state);
    f.owner.reset();
    f.bound = false;
    f.serial = ++serial_;
    if (++f.generation == 0) f.generation = 1;  // 0 would make id 0 possible
    ++live_;
    const uint64_t id = static_cast<uint64_t>(f.generation) << 32 | slot;
    f.state->frame = id;
    return id;
}

// Forgets a frame; the caller destroys its coroutine.
void TaskScheduler::release(uint64_t id) {
    // The id must be live, and both callers have already moved the state out. The generation
    // stays, so the next addFrame on this slot raises it and old ids go stale.
    Frame& f = frames_[static_cast<uint32_t>(id)];
    f.handle = {};
    f.owner.reset();
    f.bound = false;
    --live_;
    freeFrames_.push_back(static_cast<uint32_t>(id));
}

void TaskScheduler::endFrame(uint64_t id, std::exception_ptr error) {
    Frame* f = find(id);
    if (!f) return;
    const auto handle = f->handle;
    std::shared_ptr<detail::StateBase> state = std::move(f->state);
    // Released before any other code runs, so ending or cancelling this id again does nothing. The
    // slot may be taken by a new task during destroy, hence the local handle and state.
    release(id);
    state->frame = 0;
    // Chosen before the error is moved away. A task that lets TaskCanceled escape from something
    // it awaited ends as canceled too, so it is not logged as a fault.
    const auto outcome = !error                  ? detail::TaskStatus::Succeeded
                         : isCancellation(error) ? detail::TaskStatus::Canceled
                                                 : detail::TaskStatus::Faulted;
    auto waiters = state->settle(outcome, std::move(error));
    handle.destroy();
    // Nobody can still receive the error of a spawned task, or of one whose handles all went.
    if (outcome == detail::TaskStatus::Faulted && (state->spawned || state->handles == 0)) state->report();
    wake(waiters);
}

// The frame must be suspended, since destroy is undefined on a running one. Destroying it also
// runs its TaskAwaiter's destructor, which takes its entry off the task it was waiting for.
void TaskScheduler::cancel(uint64_t id) {
    Frame* f = find(id);
    if (!f) return;
    const auto handle = f->handle;
    std::shared_ptr<detail::StateBase> state = std::move(f->state);
    release(id);
    state->frame = 0;
    auto waiters = state->settle(detail::TaskStatus::Canceled, std::make_exception_ptr(TaskCanceled()));
    handle.destroy();
    wake(waiters);
}

void TaskScheduler::resume(uint64_t id) {
    Frame* f = find(id);
    if (!f) return;
    if (f->bound && f->owner.expired()) {
        cancel(id);
        return;
    }
    ++resumptions_;
    // Nothing may use f after this: the coroutine can end and free its slot, or start tasks that
    // move the frames.
    f->handle.resume();
}

void TaskScheduler::spawn(const std::shared_ptr<detail::StateBase>& state) {
    if (!state) return;
    state->spawned = true;
    // Tasks start running before they can be spawned, so this one may have failed already; that
    // fault is logged now, a later one by endFrame.
    state->report();
}

void TaskScheduler::spawn(const std::shared_ptr<detail::StateBase>& state, std::weak_ptr<const void> owner) {
    spawn(state);
    Frame* f = state ? find(state->frame) : nullptr;
    if (!f) return;
    // Spawning again with another owner replaces the first without listing the id twice.
    if (!f->bound) bound_.push_back(state->frame);
    f->bound = true;
    f->owner = std::move(owner);
}

// Settle has moved this list out of the state, so nothing the waiters do can change it. Each one
// runs as far as it can, including awaiters of its own that it completes, before the next starts.
void TaskScheduler::wake(detail::WaiterList& waiters) {
    waiters.forEach([this](detail::Waiter& w) { run(w); });
}

void TaskScheduler::run(detail::Waiter& waiter) {
    if (waiter.callback)
        guarded(waiter.callback);
    else
        resume(waiter.frame);
}

void TaskScheduler::finishNow(detail::StateBase& state, detail::TaskStatus outcome, std::exception_ptr error) {
    auto waiters = state.settle(outcome, std::move(error));
    wake(waiters);
}

void TaskScheduler::finishQueued(detail::StateBase& state, detail::TaskStatus outcome, std::exception_ptr error) {
    auto waiters = state.settle(outcome, std::move(error));
    // Keyed at the current time, so a drain already under way picks these up as well. Ties go by
    // when the waiter registered, not by when its state was settled.
    const int64_t now = nowTicks();
    waiters.forEach([&](detail::Waiter& w) {
        if (w.callback)
            push(now, w.seq, 0, Payload{{}, std::move(w)});
        else
            push(now, w.seq, w.frame, {});
    });
}

void TaskScheduler::push(int64_t key, uint64_t seq, uint64_t frame, Payload payload) {
    // A frame entry needs no payload, and drain tests frame before it would read this slot number.
    uint32_t slot = UINT32_MAX;
    if (!frame) {
        if (!freePayloads_.empty()) {
            slot = freePayloads_.back();
            freePayloads_.pop_back();
            payloads_[slot] = std::move(payload);
        } else {
            slot = static_cast<uint32_t>(payloads_.size());
            payloads_.push_back(std::move(payload));
        }
    }
    ready_.push_back(Ready{key, seq, frame, slot});
    std::push_heap(ready_.begin(), ready_.end(), [](const Ready& a, const Ready& b) { return later(a, b); });
}

void TaskScheduler::addDelay(int64_t dueTicks, uint64_t seq, std::weak_ptr<detail::StateBase> state) {
    push(dueTicks, seq, 0, Payload{std::move(state), {}});
}

// Game time is a separate clock from the heap's ticks, so these waits are kept apart and checked
// in each drain.
void TaskScheduler::addGameWait(float start, float seconds, uint64_t seq, std::weak_ptr<detail::StateBase> state) {
    gameWaits_.push_back(GameWait{start, seconds, seq, std::move(state)});
}

void TaskScheduler::addNextFrame(uint64_t seq, std::weak_ptr<detail::StateBase> state) {
    nextFrame_.emplace_back(seq, std::move(state));
}

void TaskScheduler::takeMail() {
    auto& box = mailbox();
    // The lock covers only the move; the actions run later without it and may post again. What
    // they post waits for the next takeMail.
    std::lock_guard lock(box.mutex);
    for (auto& a : box.actions) posted_.push_back(std::move(a));
    box.actions.clear();
}

void TaskScheduler::sweepBound() {
    // Index-based: cancelling wakes awaiters, which may bind more tasks.
    for (size_t i = 0; i < bound_.size();) {
        const uint64_t id = bound_[i];
        Frame* f = find(id);
        if (!f || f->owner.expired()) {
            if (f) cancel(id);
            // The last entry fills the gap and i stays put, so that entry is checked next: [a, b,
            // c] without a becomes [c, b].
            bound_[i] = bound_.back();
            bound_.pop_back();
            continue;
        }
        ++i;
    }
}

void TaskScheduler::drain() {
    if (!posted_.empty()) {
        std::vector<Action> actions = std::move(posted_);
        posted_.clear();
        for (auto& a : actions) guarded(a);
    }
    sweepBound();

    const int64_t now = nowTicks();
    const float time = loop_->clock().time;
    // Waits that end at this frame's time, in registration order; merged with the heap below
    // instead of passing through it.
    auto& atFrame = atFrame_;
    atFrame.clear();
    std::swap(atFrame, nextFrame_);  // both keep their capacity from frame to frame
    const size_t fromNextFrame = atFrame.size();
    std::erase_if(gameWaits_, [&](GameWait& w) {
        if (w.state.expired()) return true;
        // With start 10 and seconds 0.5, the wait stays at time 10.25 and ends at 10.5.
        if (time - w.start < w.seconds) return false;
        atFrame.emplace_back(w.seq, std::move(w.state));
        return true;
    });
    // Two runs, each in registration order. (No inplace_merge: its temporary buffer trips the
    // sanitizer build's new/delete pairing check.)
    if (fromNextFrame > 0 && fromNextFrame < atFrame.size())
        std::sort(atFrame.begin(), atFrame.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Work readied while draining joins the same drain.
    const auto cmp = [](const Ready& a, const Ready& b) { return later(a, b); };
    size_t next = 0;
    for (;;) {
        const bool heapDue = !ready_.empty() && ready_.front().key <= now;
        const bool frameDue = next < atFrame.size();
        if (!heapDue && !frameDue) break;
        // Frame waits count as due exactly now. With now 500 and a frame wait of seq 7, heap
        // entries (480, 9) and (500, 5) go first, while (500, 9) goes after.
        if (frameDue && (!heapDue || (ready_.front().key == now && ready_.front().seq > atFrame[next].first))) {
            // The lock fails when no one holds the task any more, and the wait is simply dropped.
            if (auto state = atFrame[next].second.lock()) finishNow(*state, detail::TaskStatus::Succeeded, nullptr);
            ++next;
            continue;
        }
        std::pop_heap(ready_.begin(), ready_.end(), cmp);
        const Ready entry = ready_.back();
        ready_.pop_back();
        if (entry.frame) {
            resume(entry.frame);
            continue;
        }
        // Moved out and its slot freed before the callback runs, as the callback may push entries
        // that reuse the slot or grow payloads_.
        Payload payload = std::move(payloads_[entry.slot]);
        payloads_[entry.slot] = Payload{};
        freePayloads_.push_back(entry.slot);
        if (payload.waiter.callback) {
            run(payload.waiter);
        } else if (auto state = payload.wait.lock()) {
            finishNow(*state, detail::TaskStatus::Succeeded, nullptr);
        }
    }
}

} // namespace eng
