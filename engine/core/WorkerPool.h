#pragma once
// A fixed set of helper threads for work that splits into independent items, such as the tiles of a
// navigation build. The caller takes part and waits for the last item; nothing else of the engine
// runs on the helpers.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

class WorkerPool {
public:
    /// A pool of `workers` threads in all, the caller included (at least 1: the caller alone).
    /// Helper threads start on the first run that can use them.
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Threads that take items, the caller included.
    int workers() const { return workers_; }
    /// Calls fn(item, worker) once for every item in [0, count), worker in [0, workers()), no two
    /// calls with one worker at a time; returns when all are done. The first exception thrown by fn
    /// is rethrown here once every started item has ended.
    void run(int count, const std::function<void(int item, int worker)>& fn);

    /// The worker count for this machine: its hardware threads, at most `cap`.
    static int machineWorkers(int cap);

private:
    void helperLoop(int worker);
    void take(int worker);

    int workers_;
    std::vector<std::jthread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int, int)>* job_ = nullptr;
    uint64_t round_ = 0;   // moves on with every run; helpers join each round once
    int count_ = 0;
    int next_ = 0;         // the next item to hand out
    int busy_ = 0;         // helpers still inside the current round
    bool stopping_ = false;
    std::exception_ptr error_;
};

} // namespace eng
