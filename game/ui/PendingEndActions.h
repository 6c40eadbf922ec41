#pragma once
// End actions of UI effects that hand something over when they finish (won items flying to their
// place). Each runs exactly once: when its effect ends, or at once for every pending one when the
// game is paused, quits or the engine is torn down, so nothing handed over is lost in between.
// An action may thus run during teardown: it must not reach objects that die before the engine.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace game {

class PendingEndActions : public eng::Subsystem {
public:
    using Id = uint64_t;

    static PendingEndActions& Instance() { return eng::Engine::get<PendingEndActions>(); }

    PendingEndActions();
    ~PendingEndActions() override;

    // Keeps the action until it is run; an empty action gets id 0 and is never kept.
    Id Add(std::function<void()> action);
    // Runs the action now if it is still pending; true when it ran.
    bool Run(Id id);
    // Drops the action without running it (its work was handed to another keeper); true when it
    // was pending.
    bool Cancel(Id id);
    // Runs every pending action, oldest first.
    void RunAll();
    bool IsPending(Id id) const;
    // Runs the action of that id on the running instance, if there is one; safe during teardown.
    static bool RunIfPending(Id id);
    size_t PendingCount() const { return actions_.size(); }

private:
    struct Entry {
        Id id;
        std::function<void()> action;
    };
    static void RunGuarded(const std::function<void()>& action);

    std::vector<Entry> actions_;
    Id lastId_ = 0;
    int pauseListener_ = 0;
    int quitListener_ = 0;
};

} // namespace game
