/*
 * Both combinators build an output state and a Join record, put a waiter on the inputs, and finish
 * the output from inside those waiters. The output owns the Join through its attachment, while the
 * Join points back to the output, and the waiters to the Join, only weakly. When the last owner of
 * the output lets go, the Join goes too and any waiter still registered finds nothing to do.
 * Inputs that have already ended are dealt with at the call, before any waiter is added.
 */
#include "engine/tasks/WhenAll.h"

#include <stdexcept>

namespace eng::detail {

namespace {

// What a combinator holds while it waits: the inputs (and their handles) and its own result.
template <class T>
struct Join {
    std::vector<std::shared_ptr<StateBase>> inputs;
    std::shared_ptr<void> handles;
    // Filled by joinAny alone, one entry per input at the same index, so the losers' waiters can
    // be withdrawn.
    std::vector<uint64_t> seqs;  // our waiter on each input
    // Weak because the output owns this record; a shared pointer here would make a cycle that
    // keeps both alive.
    std::weak_ptr<State<T>> out;
    size_t left = 0;
};

// Runs before any state or waiter exists, so a throw leaves nothing half registered. The code
// after it dereferences the inputs without a null check.
void checkInputs(const std::vector<std::shared_ptr<StateBase>>& inputs, const char* name) {
    for (const auto& s : inputs)
        if (!s) throw std::invalid_argument(std::string(name) + " was given an empty task");
}

// The outcome of a finished whenAll: the first fault in list order, else a cancellation. The
// result stands for every input's fault, so those count as received.
void settleAll(Join<void>& join, State<void>& out) {
    auto& scheduler = TaskScheduler::instance();
    std::exception_ptr first;
    for (const auto& s : join.inputs) {
        if (s->status != TaskStatus::Faulted) continue;
        // The loop goes on after the first fault so that later ones are marked too: with canceled,
        // fault A, fault B, the result carries A and both faults are marked.
        s->observed = true;
        if (!first) first = s->error;
    }
    if (first) {
        scheduler.finishNow(out, TaskStatus::Faulted, first);
        return;
    }
    // Reached only when no input faulted, so a fault late in the list wins over a cancellation
    // before it.
    for (const auto& s : join.inputs) {
        if (s->status == TaskStatus::Canceled) {
            scheduler.finishNow(out, TaskStatus::Canceled, std::make_exception_ptr(TaskCanceled()));
            return;
        }
    }
    scheduler.finishNow(out, TaskStatus::Succeeded, nullptr);
}

} // namespace

Task<void> joinAll(std::vector<std::shared_ptr<StateBase>> inputs, std::shared_ptr<void> handles) {
    checkInputs(inputs, "whenAll");
    auto out = std::make_shared<State<void>>();
    Task<void> result(out);
    auto join = std::make_shared<Join<void>>();
    join->inputs = std::move(inputs);
    join->handles = std::move(handles);
    join->out = out;
    // The count is complete before the first waiter is added. A task listed twice counts twice and
    // gets two waiters, so the total still runs down to zero.
    for (const auto& s : join->inputs)
        if (!s->done()) ++join->left;
    // An empty list also ends here and succeeds.
    if (join->left == 0) {
        settleAll(*join, *out);
        return result;
    }
    out->attachment = join;
    auto& scheduler = TaskScheduler::instance();
    // The Join owns the inputs and the inputs own their waiters, so a strong capture would close a
    // cycle.
    std::weak_ptr<Join<void>> weak = join;
    for (const auto& s : join->inputs) {
        if (s->done()) continue;
        const uint64_t seq = scheduler.nextSeq();
        s->waiters.add(Waiter{seq, 0, [weak] {
                                        auto j = weak.lock();
                                        // With three inputs, one of them already ended, left
                                        // starts at 2: the next end brings it to 1 and returns,
                                        // the last brings it to 0 and settles.
                                        if (!j || --j->left > 0) return;
                                        auto o = j->out.lock();
                                        if (!o) return;
                                        // The local pointer j keeps the Join, and with it the
                                        // inputs, alive through settleAll after the output has let
                                        // go.
                                        o->attachment.reset();
                                        settleAll(*j, *o);
                                    }});
    }
    return result;
}

Task<size_t> joinAny(std::vector<std::shared_ptr<StateBase>> inputs, std::shared_ptr<void> handles) {
    checkInputs(inputs, "whenAny");
    if (inputs.empty()) throw std::invalid_argument("whenAny needs at least one task");
    auto out = std::make_shared<State<size_t>>();
    Task<size_t> result(out);
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i]->done()) {
            // The state was made a few lines above and has no waiters yet, so its fields are set
            // directly instead of through finishNow.
            out->value = i;
            out->status = TaskStatus::Succeeded;
            return result;
        }
    }
    auto join = std::make_shared<Join<size_t>>();
    join->inputs = std::move(inputs);
    join->handles = std::move(handles);
    join->out = out;
    out->attachment = join;
    auto& scheduler = TaskScheduler::instance();
    std::weak_ptr<Join<size_t>> weak = join;
    for (size_t i = 0; i < join->inputs.size(); ++i) {
        const uint64_t seq = scheduler.nextSeq();
        join->seqs.push_back(seq);
        join->inputs[i]->waiters.add(Waiter{seq, 0, [weak, i] {
                                                      auto j = weak.lock();
                                                      if (!j) return;
                                                      auto o = j->out.lock();
                                                      if (!o || o->done()) return;
                                                      // Withdraws the waiters from the tasks that did not
                                                      // win, so a long-running task does not collect dead
                                                      // ones.
                                                      for (size_t k = 0; k < j->inputs.size(); ++k)
                                                          if (k != i) j->inputs[k]->waiters.remove(j->seqs[k]);
                                                      // The index must be in place before finishNow
                                                      // reports success, since whoever is waiting may read
                                                      // it then.
                                                      o->value = i;
                                                      o->attachment.reset();
                                                      TaskScheduler::instance().finishNow(*o, TaskStatus::Succeeded,
                                                                                          nullptr);
                                                  }});
    }
    return result;
}

} // namespace eng::detail
