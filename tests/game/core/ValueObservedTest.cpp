/*
 * Checks when observed values notify and that a disposable acts once. Subscribers count calls or
 * log what they receive, so both missing and surplus notifications fail a test. The nested case
 * also fixes the order in which subscribers run when one of them changes the value again.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/core/SimpleDisposable.h"
#include "game/core/ValueObserved.h"

using namespace game;

namespace {

class ValueObservedTest : public spytest::EngineTest {};

TEST_F(ValueObservedTest, OnlyARealChangeNotifiesOnceWithTheNewValue) {
    std::vector<bool> seen;
    BoolObserved flag(true);
    flag.OnChange.add([&](bool v) { seen.push_back(v); });
    flag.SetValue(true);
    EXPECT_TRUE(seen.empty());
    flag.SetValue(false);
    flag.SetValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_FALSE(flag.Value());
}

TEST_F(ValueObservedTest, AConstructorSubscriberWaitsForTheFirstChange) {
    int calls = 0;
    ValueObserved<int> value(5, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    value.SetValue(6);
    EXPECT_EQ(calls, 1);
}

TEST_F(ValueObservedTest, VectorsCompareExactly) {
    ValueObserved<glm::vec2> v(glm::vec2(1, 2));
    int calls = 0;
    v.OnChange.add([&](glm::vec2) { ++calls; });
    v.SetValue(glm::vec2(1, 2));
    EXPECT_EQ(calls, 0);
    // The next float above 2 is the smallest possible step, so any tolerance in the comparison
    // would swallow this change.
    v.SetValue(glm::vec2(1, std::nextafter(2.0f, 3.0f)));
    EXPECT_EQ(calls, 1);
    v.SetValue(glm::vec2(NAN, 0));
    v.SetValue(glm::vec2(NAN, 0));  // a NaN equals a NaN, as the value type's own equality has it
    EXPECT_EQ(calls, 2);
}

TEST_F(ValueObservedTest, SubscribersSeeTheStoredValueAndANestedChangeCompletesFirst) {
    enum class Mode { A, B, C };
    ValueObserved<Mode> mode(Mode::A);
    std::vector<std::string> events;
    mode.OnChange.add([&](Mode v) {
        events.push_back("first " + std::to_string(int(v)) + " reads " + std::to_string(int(mode.Value())));
        // Setting C inside the callback notifies both subscribers with 2 before the outer round
        // goes on. The second subscriber then gets the older 1 last, while the stored value
        // already reads 2. Code that needs the current state must therefore read Value() and not
        // trust the argument.
        if (v == Mode::B) mode.SetValue(Mode::C);
    });
    mode.OnChange.add([&](Mode v) { events.push_back("second " + std::to_string(int(v)) + " reads " + std::to_string(int(mode.Value()))); });
    mode.SetValue(Mode::B);
    EXPECT_EQ(events, (std::vector<std::string>{"first 1 reads 1", "first 2 reads 2", "second 2 reads 2", "second 1 reads 2"}));
}

TEST_F(ValueObservedTest, DisposeRunsItsActionOnceAfterTurningInactive) {
    int runs = 0;
    bool activeInside = true;
    // The action needs the handle before it exists, so it goes through this pointer, which must be
    // set before the first Dispose.
    SimpleDisposable* self = nullptr;
    SimpleDisposable handle([&] {
        ++runs;
        activeInside = self->IsActive();
    });
    self = &handle;
    EXPECT_TRUE(handle.IsActive());
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(activeInside);
    EXPECT_FALSE(handle.IsActive());

    SimpleDisposable empty;
    empty.Dispose();
    EXPECT_FALSE(empty.IsActive());
}

} // namespace
