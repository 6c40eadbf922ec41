// Keyed state switchers: which objects each request shows, when listeners and callbacks hear it.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/ui/UIStates.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Counts how often its object was switched off.
class OffCounter : public eng::Component {
public:
    // Catches an object that is switched off and on again within one request, which its final
    // active state would not reveal.
    int offs = 0;
    void onDisable() override { ++offs; }
};

// One row holds the switcher's table, the requests made in order and the results expected after
// the last of them.
struct StatesCase {
    const char* name;
    std::vector<std::pair<int, std::string>> table;  // key -> letters of the objects it shows
    std::vector<int> requests;
    std::string active;  // letters of the active objects afterwards, of "abc" (all start active)
    // Keys as the listener hears them. They can differ from the requests: asking for the missing
    // key 7 reports 1, the first entry.
    std::vector<int> notified;
    int callbacks;
};

std::ostream& operator<<(std::ostream& os, const StatesCase& c) { return os << c.name; }

class UiStatesTest : public spytest::EngineTest, public ::testing::WithParamInterface<StatesCase> {};

TEST_P(UiStatesTest, EachRequestShowsExactlyItsEntry) {
    const StatesCase& c = GetParam();
    std::map<char, eng::Object*> objects;
    // The extra object "u" appears in no table and must come through untouched.
    for (char letter : std::string("abcu")) {
        objects[letter] = &eng::createObject(std::string(1, letter));
        objects[letter]->addComponent<OffCounter>();
    }
    UIStates<int> states;
    for (const auto& [key, letters] : c.table) {
        UIStates<int>::UIState entry{key, {}};
        for (char letter : letters) entry.ShowObjects.emplace_back(*objects[letter]);
        // An empty handle among the objects has to be skipped without disturbing the others.
        entry.ShowObjects.emplace_back();  // an empty slot
        states.entries.push_back(entry);
    }
    std::vector<int> notified;
    states.OnStateChanged = [&](int key) { notified.push_back(key); };
    int callbacks = 0;
    for (int key : c.requests) states.SetState(key, [&] { ++callbacks; });

    std::string active;
    for (char letter : std::string("abc"))
        if (objects[letter]->activeSelf()) active += letter;
    EXPECT_EQ(active, c.active);
    EXPECT_EQ(notified, c.notified);
    EXPECT_EQ(callbacks, c.callbacks);
    // The value is the key last asked for, even if no entry has it: after 7 it is 7, although the
    // first entry is shown.
    EXPECT_EQ(states.Value(), c.requests.back());
    EXPECT_TRUE(objects['u']->activeSelf());  // listed nowhere: never touched
    // An object in both the old and the new entry is never switched off on the way.
    if (std::string(c.name) == "shared") {
        EXPECT_EQ(objects['c']->getComponent<OffCounter>()->offs, 0);
    }
}

// In "switch", asking for 2 hides a, shows b and leaves c alone as it is in no entry, hence "bc".
// Repeating a shown key notifies nobody and skips the callback, while a missing key never counts
// as shown and so is handled anew each time. With no entries neither the listener nor the callback
// runs.
INSTANTIATE_TEST_SUITE_P(
    Requests, UiStatesTest,
    ::testing::Values(StatesCase{"switch", {{1, "a"}, {2, "b"}}, {2}, "bc", {2}, 1},
                      StatesCase{"same key twice", {{1, "a"}, {2, "b"}}, {2, 2}, "bc", {2}, 1},
                      StatesCase{"missing key shows the first entry each time", {{1, "a"}, {2, "b"}}, {7, 7}, "ac", {1, 1}, 2},
                      StatesCase{"shared", {{1, "ac"}, {2, "bc"}}, {1, 2}, "bc", {1, 2}, 2},
                      StatesCase{"no entries", {}, {3}, "abc", {}, 0}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the spaces are
        // replaced.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

class UiStatesListenerTest : public spytest::EngineTest {};

TEST_F(UiStatesListenerTest, AListenerThatAsksForAnotherKeyEndsWithThatKeyShown) {
    eng::Object& off = eng::createObject("off");
    eng::Object& on = eng::createObject("on");
    UIStatesBool states;
    states.entries = {{false, {eng::Handle<eng::Object>(off)}}, {true, {eng::Handle<eng::Object>(on)}}};
    std::vector<bool> heard;
    states.OnStateChanged = [&](bool key) {
        heard.push_back(key);
        // The inner request runs while the outer one is still notifying. The condition ends the
        // recursion, as the second notification carries false.
        if (key) states.SetState(false);
    };
    int callbacks = 0;
    states.SetState(true, [&] { ++callbacks; });
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Only the outer request brought a callback, and it still runs once after the nested change.
    EXPECT_EQ(callbacks, 1);
    // The outer request must not write its own key back after the listener returns.
    EXPECT_FALSE(states.Value());
    EXPECT_TRUE(off.activeSelf());
    EXPECT_FALSE(on.activeSelf());
}

TEST_F(UiStatesListenerTest, ACopyTakesTheTableButNotWhatIsShown) {
    eng::Object& a = eng::createObject("a");
    eng::Object& b = eng::createObject("b");
    UIStates<BoolWithProccess> states;
    states.entries = {{BoolWithProccess::OFF, {eng::Handle<eng::Object>(a)}}, {BoolWithProccess::ON, {eng::Handle<eng::Object>(b)}}};
    states.SetState(BoolWithProccess::ON);
    UIStates<BoolWithProccess> copy = states;
    EXPECT_EQ(copy.entries.size(), 2u);
    // The original stands at ON, while the copy reads OFF like a switcher that was never asked.
    // Had it taken over the shown state, the request for ON below would count as a repeat and stay
    // silent.
    EXPECT_EQ(copy.Value(), BoolWithProccess::OFF);
    int heard = 0;
    copy.OnStateChanged = [&](BoolWithProccess) { ++heard; };
    copy.SetState(BoolWithProccess::ON);  // nothing shown yet by the copy: a real change
    EXPECT_EQ(heard, 1);
}

} // namespace
