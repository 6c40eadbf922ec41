#pragma once
// Small helpers for the task tests: a trace of labelled steps with the frame they ran in, and a
// counter of live coroutine frames kept by a local of each test coroutine.
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/tasks/Tasks.h"

namespace spytest {

struct Trace {
    std::vector<std::string> lines;
    // label@frame, the frame being the running frame's number (0 before the first frame)
    void mark(const std::string& label) { lines.push_back(label + "@" + std::to_string(eng::Time::frameCount())); }
};

// Lives in a coroutine frame; the count drops when the frame is freed.
class Alive {
public:
    explicit Alive(int* count) : count_(count) { ++*count_; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    ~Alive() { --*count_; }

private:
    int* count_;
};

// Awaits the wait, then marks the label.
inline eng::Task<void> markAfter(Trace* trace, std::string label, eng::Task<void> wait) {
    co_await wait;
    trace->mark(label);
}

} // namespace spytest
