#pragma once
// Runs every task continuation in phase 5 of the frame loop. It owns each coroutine frame from its
// creation to its end, so finished, cancelled and (at engine reset) pending frames are all freed;
// it keeps the waits (delays, game-time waits, next frame) and the queue of readied continuations,
// drained FIFO by due time, then registration; and it runs the actions posted from any thread.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tasks/TaskState.h"

namespace eng {

class Loop;

class TaskScheduler : public Subsystem {
public:
    using Action = std::function<void()>;

    static TaskScheduler& instance() { return Engine::get<TaskScheduler>(); }

    TaskScheduler();
    ~TaskScheduler() override;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Coroutine frames alive now (running or suspended).
    size_t liveFrames() const { return live_; }

    // Fire-and-forget: an error escaping the task is logged. With an owner, the task is cancelled
    // once the owner token expires: it never resumes, its frame is freed, awaiters get TaskCanceled.
    void spawn(const std::shared_ptr<detail::StateBase>& state);
    void spawn(const std::shared_ptr<detail::StateBase>& state, std::weak_ptr<const void> owner);

    // Runs the action in phase 5 of the next frame, before any continuation. Thread-safe.
    void post(Action action);

    // --- for the task types ---
    uint64_t addFrame(std::coroutine_handle<> handle, std::shared_ptr<detail::StateBase> state);
    // The frame ran to its end with `error` (or none): settle its state, free it, wake its awaiters.
    void endFrame(uint64_t id, std::exception_ptr error);
    // Continues a suspended frame unless it is gone or its owner expired (then it is cancelled).
    void resume(uint64_t id);
    uint64_t nextSeq() { return ++seq_; }
    int64_t nowTicks() const;
    // Waits: the state is settled (and its waiters continue at once) in the drain when due.
    void addDelay(int64_t dueTicks, uint64_t seq, std::weak_ptr<detail::StateBase> state);
    void addGameWait(float start, float seconds, uint64_t seq, std::weak_ptr<detail::StateBase> state);
    void addNextFrame(uint64_t seq, std::weak_ptr<detail::StateBase> state);
    // Settles a state; its waiters continue now, as when a task ends.
    void finishNow(detail::StateBase& state, detail::TaskStatus outcome, std::exception_ptr error);
    // Settles a state; its waiters are queued for the drain, never run here.
    void finishQueued(detail::StateBase& state, detail::TaskStatus outcome, std::exception_ptr error);

    /// Task resumptions since the engine started (for benchmarks).
    uint64_t resumptions() const { return resumptions_; }

private:
    struct Frame {
        std::coroutine_handle<> handle;
        std::shared_ptr<detail::StateBase> state;
        std::weak_ptr<const void> owner;
        bool bound = false;
        uint32_t generation = 0;
        uint64_t serial = 0;  // creation order
    };
    // Heap entries stay small; what a wait or a callback needs lives in a side slot.
    struct Ready {
        int64_t key;     // due time in unscaled ticks
        uint64_t seq;    // registration
        uint64_t frame;  // a queued frame to resume, or 0
        uint32_t slot;   // else the payload
    };
    struct Payload {
        std::weak_ptr<detail::StateBase> wait;  // a wait to settle, or
        detail::Waiter waiter;                  // a queued callback
    };
    struct GameWait {
        float start;
        float seconds;
        uint64_t seq;
        std::weak_ptr<detail::StateBase> state;
    };

    Frame* find(uint64_t id);
    void release(uint64_t id);
    void cancel(uint64_t id);
    void wake(detail::WaiterList& waiters);
    void run(detail::Waiter& waiter);
    void push(int64_t key, uint64_t seq, uint64_t frame, Payload payload);
    void takeMail();
    void drain();
    void sweepBound();

    Loop* loop_ = nullptr;
    int boundaryStep_ = 0;
    int drainStep_ = 0;
    uint64_t seq_ = 0;
    uint64_t serial_ = 0;
    size_t live_ = 0;
    std::vector<Frame> frames_;  // slots; an id is generation << 32 | slot
    std::vector<uint32_t> freeFrames_;
    std::vector<uint64_t> bound_;
    std::vector<Ready> ready_;  // min-heap on (key, seq)
    std::vector<Payload> payloads_;
    std::vector<uint32_t> freePayloads_;
    std::vector<GameWait> gameWaits_;
    std::vector<std::pair<uint64_t, std::weak_ptr<detail::StateBase>>> nextFrame_;
    std::vector<std::pair<uint64_t, std::weak_ptr<detail::StateBase>>> atFrame_;  // the drain's own
    std::vector<Action> posted_;
    uint64_t resumptions_ = 0;  // taken from the mailbox at the start of the frame
};

// Posts to the main thread: the action runs first in phase 5 of the frame after this one.
// Callable from any thread once the engine runs tasks; on the main thread it also starts them.
void post(std::function<void()> action);

} // namespace eng
