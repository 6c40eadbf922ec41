#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <climits>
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

bool later(const auto& a, const auto& b) { return a.key != b.key ? a.key > b.key : a.seq > b.seq; }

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
    if (start) TaskScheduler::instance();
}

TaskScheduler::TaskScheduler() {
    loop_ = &Loop::instance();
    {
        auto& box = mailbox();
        std::lock_guard lock(box.mutex);
        box.open = true;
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
    while (!frames_.empty()) {
        std::vector<uint64_t> ids;
        ids.reserve(frames_.size());
        for (auto& [id, frame] : frames_) ids.push_back(id);
        std::sort(ids.begin(), ids.end(), std::greater<>());
        for (uint64_t id : ids) {
            auto it = frames_.find(id);
            if (it == frames_.end()) continue;
            Frame frame = std::move(it->second);
            frames_.erase(it);
            frame.state->frame = 0;
            frame.handle.destroy();
        }
    }
}

int64_t TaskScheduler::nowTicks() const { return loop_->clock().unscaledTicks; }

void TaskScheduler::post(Action action) { eng::post(std::move(action)); }

uint64_t TaskScheduler::addFrame(std::coroutine_handle<> handle, std::shared_ptr<detail::StateBase> state) {
    const uint64_t id = ++nextFrameId_;
    state->frame = id;
    frames_.emplace(id, Frame{handle, std::move(state), {}, false});
    return id;
}

void TaskScheduler::endFrame(uint64_t id, std::exception_ptr error) {
    auto it = frames_.find(id);
    if (it == frames_.end()) return;
    Frame frame = std::move(it->second);
    frames_.erase(it);
    std::shared_ptr<detail::StateBase> state = std::move(frame.state);
    state->frame = 0;
    const auto outcome = !error                  ? detail::TaskStatus::Succeeded
                         : isCancellation(error) ? detail::TaskStatus::Canceled
                                                 : detail::TaskStatus::Faulted;
    auto waiters = state->settle(outcome, std::move(error));
    frame.handle.destroy();
    // Nobody can still receive the error of a spawned task, or of one whose handles all went.
    if (outcome == detail::TaskStatus::Faulted && (state->spawned || state->handles == 0)) state->report();
    wake(waiters);
}

void TaskScheduler::cancel(uint64_t id) {
    auto it = frames_.find(id);
    if (it == frames_.end()) return;
    Frame frame = std::move(it->second);
    frames_.erase(it);
    std::shared_ptr<detail::StateBase> state = std::move(frame.state);
    state->frame = 0;
    auto waiters = state->settle(detail::TaskStatus::Canceled, std::make_exception_ptr(TaskCanceled()));
    frame.handle.destroy();
    wake(waiters);
}

void TaskScheduler::resume(uint64_t id) {
    auto it = frames_.find(id);
    if (it == frames_.end()) return;
    if (it->second.bound && it->second.owner.expired()) {
        cancel(id);
        return;
    }
    const auto handle = it->second.handle;
    handle.resume();
}

void TaskScheduler::spawn(const std::shared_ptr<detail::StateBase>& state) {
    if (!state) return;
    state->spawned = true;
    state->report();
}

void TaskScheduler::spawn(const std::shared_ptr<detail::StateBase>& state, std::weak_ptr<const void> owner) {
    spawn(state);
    if (!state || !state->frame) return;
    auto it = frames_.find(state->frame);
    if (it == frames_.end()) return;
    if (!it->second.bound) bound_.push_back(state->frame);
    it->second.bound = true;
    it->second.owner = std::move(owner);
}

void TaskScheduler::wake(std::vector<detail::Waiter>& waiters) {
    for (auto& w : waiters) run(w);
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
    const int64_t now = nowTicks();
    for (auto& w : waiters) push(Ready{now, w.seq, {}, std::move(w)});
}

void TaskScheduler::push(Ready entry) {
    ready_.push_back(std::move(entry));
    std::push_heap(ready_.begin(), ready_.end(), [](const Ready& a, const Ready& b) { return later(a, b); });
}

void TaskScheduler::addDelay(int64_t dueTicks, uint64_t seq, std::weak_ptr<detail::StateBase> state) {
    push(Ready{dueTicks, seq, std::move(state), {}});
}

void TaskScheduler::addGameWait(float start, float seconds, uint64_t seq, std::weak_ptr<detail::StateBase> state) {
    gameWaits_.push_back(GameWait{start, seconds, seq, std::move(state)});
}

void TaskScheduler::addNextFrame(uint64_t seq, std::weak_ptr<detail::StateBase> state) {
    nextFrame_.emplace_back(seq, std::move(state));
}

void TaskScheduler::takeMail() {
    auto& box = mailbox();
    std::lock_guard lock(box.mutex);
    for (auto& a : box.actions) posted_.push_back(std::move(a));
    box.actions.clear();
}

void TaskScheduler::sweepBound() {
    // Index-based: cancelling wakes awaiters, which may bind more tasks.
    for (size_t i = 0; i < bound_.size();) {
        const uint64_t id = bound_[i];
        auto it = frames_.find(id);
        if (it == frames_.end()) {
            bound_[i] = bound_.back();
            bound_.pop_back();
            continue;
        }
        if (it->second.owner.expired()) cancel(id);
        ++i;
    }
}

void TaskScheduler::drain() {
    std::vector<Action> actions = std::move(posted_);
    posted_.clear();
    for (auto& a : actions) guarded(a);
    sweepBound();

    const int64_t now = nowTicks();
    const float time = loop_->clock().time;
    std::erase_if(gameWaits_, [&](GameWait& w) {
        auto state = w.state.lock();
        if (!state || state->done()) return true;
        if (time - w.start < w.seconds) return false;
        push(Ready{now, w.seq, std::move(w.state), {}});
        return true;
    });
    auto nextFrame = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& [seq, state] : nextFrame) push(Ready{now, seq, std::move(state), {}});

    // Work readied while draining joins the same drain.
    const auto cmp = [](const Ready& a, const Ready& b) { return later(a, b); };
    while (!ready_.empty() && ready_.front().key <= now) {
        std::pop_heap(ready_.begin(), ready_.end(), cmp);
        Ready entry = std::move(ready_.back());
        ready_.pop_back();
        if (entry.waiter.frame || entry.waiter.callback) {
            run(entry.waiter);
        } else if (auto state = entry.wait.lock()) {
            finishNow(*state, detail::TaskStatus::Succeeded, nullptr);
        }
    }
}

} // namespace eng
