/*
 * Checks that a coroutine started with startRoutine() is bound to the active state of its
 * component. Counter adds one step each time its routine is resumed, so the step count tells
 * whether the routine is still running.
 */
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Tasks.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class Counter : public Component {
public:
    int steps = 0;
    Task<void> Count() {
        // The loop has no exit of its own; only the owner's state can end it.
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
};

class SceneRoutineTest : public spytest::EngineTest {};

} // namespace

TEST_F(SceneRoutineTest, RoutineStopsForGoodWhenItsComponentStopsBeingActive) {
    struct Case {
        const char* name;
        void (*stop)(Counter&);
    };
    const Case cases[] = {
        {"disable", [](Counter& c) { c.setEnabled(false); }},
        {"deactivate", [](Counter& c) { c.object().setActive(false); }},
        {"destroy", [](Counter& c) { destroy(c.object()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = createObject("O");
        Counter& counter = o.addComponent<Counter>();
        Handle<Counter> h(counter);
        startRoutine(counter, counter.Count());
        EXPECT_EQ(counter.steps, 1);  // runs at once to its first wait
        frames(2);
        // One step from the start itself and one from each of the two frames.
        EXPECT_EQ(counter.steps, 3);
        c.stop(counter);
        frames(1);  // a destroyed object is gone after this frame
        // In the destroy case `counter` and `o` now refer to freed objects, so the handle must be
        // tested before either is touched.
        if (!h) continue;
        const int stopped = counter.steps;
        // Restores both flags, whichever the case changed, to show that reactivation does not
        // revive the routine.
        counter.setEnabled(true);
        o.setActive(true);
        frames(2);
        EXPECT_EQ(counter.steps, stopped);
        destroyImmediate(o);
    }
}

TEST_F(SceneRoutineTest, RoutineOfAnInactiveComponentNeverResumes) {
    Object& o = createObject("O");
    Counter& counter = o.addComponent<Counter>();
    counter.setEnabled(false);
    startRoutine(counter, counter.Count());
    frames(3);
    // The first stretch runs inside startRoutine() even when the owner is disabled; the three
    // frames add nothing.
    EXPECT_EQ(counter.steps, 1);
}
