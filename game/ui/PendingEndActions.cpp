/*
 * Holds end actions in order of arrival and runs them one by one by id, or all together on pause,
 * quit or destruction. Leaving the list is what settles an action: whoever comes later with the
 * same id finds nothing and gets false.
 */
#include "game/ui/PendingEndActions.h"

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

namespace game {

PendingEndActions::PendingEndActions() {
    eng::Loop& loop = eng::Loop::instance();
    pauseListener_ = loop.addPauseListener([this](bool paused) {
        if (paused) RunAll();
    });
    quitListener_ = loop.addQuitListener([this] { RunAll(); });
}

PendingEndActions::~PendingEndActions() {
    // The listeners capture this and must go before the object does. The loop is looked up with
    // find because it may already be gone at teardown.
    if (eng::Loop* loop = eng::Engine::find<eng::Loop>()) {
        loop->removeListener(pauseListener_);
        loop->removeListener(quitListener_);
    }
    RunAll();
}

PendingEndActions::Id PendingEndActions::Add(std::function<void()> action) {
    if (!action) return 0;
    // The id is raised before use, so the first is 1 and 0 stays free to mean that no action was
    // kept.
    actions_.push_back({++lastId_, std::move(action)});
    return lastId_;
}

bool PendingEndActions::Run(Id id) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (it->id != id) continue;
        // Taken out first, so an action that runs others (or itself) cannot run twice.
        std::function<void()> action = std::move(it->action);
        actions_.erase(it);
        RunGuarded(action);
        return true;
    }
    return false;
}

bool PendingEndActions::Cancel(Id id) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (it->id != id) continue;
        actions_.erase(it);
        return true;
    }
    return false;
}

bool PendingEndActions::IsPending(Id id) const {
    for (const Entry& e : actions_)
        if (e.id == id) return true;
    return false;
}

bool PendingEndActions::RunIfPending(Id id) {
    // find, not get: an action that runs during teardown must not bring the list back.
    PendingEndActions* self = eng::Engine::find<PendingEndActions>();
    return self && self->Run(id);
}

// Takes the front entry afresh each round instead of iterating, since an action may add, run or
// cancel others. Actions added meanwhile run too.
void PendingEndActions::RunAll() {
    while (!actions_.empty()) Run(actions_.front().id);
}

// An exception ends with its own action: it is logged, RunAll goes on to the next one, and nothing
// escapes from the destructor.
void PendingEndActions::RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        eng::Log::error(eng::describeCurrentException());
    }
}

} // namespace game
