#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class EventTest : public spytest::EngineTest {};

struct Listener {
    std::vector<std::string>* seen;
    std::string name;
    void onValue(int v) { seen->push_back(name + std::to_string(v)); }
    void onValueConst(int v) const { seen->push_back(name + "c" + std::to_string(v)); }
};

TEST_F(EventTest, RaiseCallsASnapshotInAddOrder) {
    Event<int> event;
    std::vector<std::string> seen;
    HandlerId self = 0, other = 0;
    self = event.add([&](int v) {
        seen.push_back("self" + std::to_string(v));
        event.remove(self);   // itself
        event.remove(other);  // and one still to come in this raise
        event.add([&](int w) { seen.push_back("added" + std::to_string(w)); });
    });
    other = event.add([&](int v) { seen.push_back("other" + std::to_string(v)); });
    event.add([&](int v) { seen.push_back("last" + std::to_string(v)); });

    event.raise(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"self1", "other1", "last1"}));
    seen.clear();
    event.raise(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"last2", "added2"}));
}

TEST_F(EventTest, RemoveDropsTheLastEqualHandler) {
    std::vector<std::string> seen;
    Listener a{&seen, "a"}, b{&seen, "b"};
    Event<int> event;
    event.add(&a, &Listener::onValue);
    event.add(&b, &Listener::onValue);
    event.add(&a, &Listener::onValueConst);  // same object, other method: not equal
    event.add(&a, &Listener::onValue);       // duplicate allowed
    EXPECT_EQ(event.size(), 4u);

    EXPECT_TRUE(event.remove(&a, &Listener::onValue));
    event.raise(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "ac1"}));

    EXPECT_TRUE(event.remove(&a, &Listener::onValue));
    EXPECT_FALSE(event.remove(&a, &Listener::onValue));
    EXPECT_TRUE(event.remove(&a, &Listener::onValueConst));
    seen.clear();
    event.raise(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"b2"}));

    // Ids name one handler each; an unknown id removes nothing.
    Event<> plain;
    int calls = 0;
    const HandlerId first = plain.add([&] { calls += 1; });
    plain.add([&] { calls += 10; });
    EXPECT_TRUE(plain.remove(first));
    EXPECT_FALSE(plain.remove(first));
    EXPECT_FALSE(plain.remove(HandlerId{999}));
    plain.raise();
    EXPECT_EQ(calls, 10);
}

TEST_F(EventTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Event<const std::string&> event;
    std::vector<std::string> seen;
    event.add([&](const std::string& s) { seen.push_back("before " + s); });
    event.add([](const std::string&) { throw std::out_of_range("no slot"); });
    event.add([&](const std::string& s) { seen.push_back("after " + s); });
    event.raise("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"before x", "after x"}));
    EXPECT_EQ(log->count(LogLevel::Error, "std::out_of_range: no slot"), 1u);
}

TEST_F(EventTest, CopiesAreIndependent) {
    Event<int> a;
    int fromA = 0, fromB = 0;
    a.add([&](int v) { fromA += v; });
    Event<int> b = a;
    b.add([&](int v) { fromB += v; });
    a.clear();
    a.raise(1);
    b.raise(2);
    EXPECT_EQ(fromA, 2);
    EXPECT_EQ(fromB, 2);
    EXPECT_TRUE(a.empty());
}

} // namespace
