/*
 * Tests the amount type behind the game's currencies: SetValue notifies subscribers on a real
 * change, TrySpend goes through with a payment or leaves the amount alone, and saving or copying
 * carries the amount without its listeners. Much of it concerns NaN and infinity, for which
 * ordinary comparison and subtraction give surprising results.
 */
#include "support/EngineTest.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/io/nrbf/Codec.h"
#include "engine/io/nrbf/DeepCopy.h"
#include "game/core/CurrencyDouble.h"

using game::CurrencyDouble;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Records every notification of a currency.
struct Heard {
    std::vector<double> values;
    // The callback keeps this object's address and is not removed later, so a Heard must stay in
    // place, uncopied, for as long as its currency can still notify.
    explicit Heard(CurrencyDouble& c) {
        c.OnChange.add([this](double v) { values.push_back(v); });
    }
};

} // namespace

class CurrencyTest : public spytest::EngineTest {};

TEST_F(CurrencyTest, NotifiesOnlyOnARealChange) {
    struct Case {
        double from, to;
        bool heard;
    };
    // NaN differs from itself under ==, so NaN to NaN needs its own handling to stay silent. 0.0
    // and -0.0 compare equal and are silent too. There is no tolerance: a step of 1e-15 from 1 is
    // a different double and is heard.
    const Case cases[] = {
        {5, 5, false}, {5, 6, true}, {kNaN, kNaN, false}, {5, kNaN, true}, {kNaN, 5, true},
        {0.0, -0.0, false}, {kInf, kInf, false}, {1e300, 1e300, false}, {1, 1 + 1e-15, true},
    };
    for (const Case& c : cases) {
        CurrencyDouble money(c.from);
        Heard heard(money);
        money.SetValue(c.to);
        EXPECT_EQ(heard.values.size(), c.heard ? 1u : 0u) << c.from << " -> " << c.to;
        if (c.heard) {
            // NaN cannot be checked with EXPECT_EQ on the values, so both sides are compared by
            // isnan.
            EXPECT_EQ(std::isnan(heard.values[0]), std::isnan(c.to));
        }
    }
}

TEST_F(CurrencyTest, SpendingTakesOnlyWhatThereIs) {
    struct Case {
        double value, spend;
        bool ok;
        double after;
        size_t notifications;
    };
    // Spending zero succeeds but notifies no one, as the amount stays the same. A negative price
    // adds: 100 - (-5) = 105. Comparisons with NaN are false, so a NaN price or a NaN amount is
    // refused.
    const Case cases[] = {
        {100, 30, true, 70, 1},
        {100, 100, true, 0, 1},     // exactly the amount
        {100, 100.5, false, 100, 0},
        {100, 0, true, 100, 0},     // succeeds without a change
        {0, 1e-9, false, 0, 0},
        {100, kNaN, false, 100, 0},
        {100, kInf, false, 100, 0},
        {kInf, kInf, false, kInf, 0},  // inf - inf would leave NaN
        {kNaN, 0, false, kNaN, 0},     // a broken amount allows nothing
        {100, -5, true, 105, 1},
    };
    for (const Case& c : cases) {
        CurrencyDouble crystals(c.value);
        Heard heard(crystals);
        // HasCount is the bare comparison and can disagree with TrySpend: for infinity against
        // infinity it says yes, while the spending is refused.
        EXPECT_EQ(crystals.HasCount(c.spend), c.spend <= c.value);
        EXPECT_EQ(crystals.TrySpend(c.spend), c.ok) << c.value << " - " << c.spend;
        if (std::isnan(c.after)) {
            EXPECT_TRUE(std::isnan(crystals.Value()));
        } else {
            EXPECT_EQ(crystals.Value(), c.after) << c.value << " - " << c.spend;
        }
        EXPECT_EQ(heard.values.size(), c.notifications) << c.value << " - " << c.spend;
    }
}

TEST_F(CurrencyTest, SavedAndCopiedCurrenciesCarryTheAmountButNoSubscribers) {
    CurrencyDouble money(1234.5);
    Heard heard(money);
    std::shared_ptr<CurrencyDouble> loaded;
    // The amount goes through the binary format and comes back as a new object, which nobody has
    // subscribed to.
    ASSERT_TRUE(eng::nrbf::read(eng::nrbf::write(money), loaded));
    EXPECT_EQ(loaded->Value(), 1234.5);
    EXPECT_TRUE(loaded->OnChange.empty());

    const CurrencyDouble copy = eng::nrbf::deepCopy(money);
    EXPECT_EQ(copy.Value(), 1234.5);
    EXPECT_TRUE(copy.OnChange.empty());
    CurrencyDouble assigned;
    // Plain assignment follows the same rule as deepCopy: the amount comes over and the subscriber
    // list does not.
    assigned = money;
    EXPECT_TRUE(assigned.OnChange.empty());
    assigned.SetValue(1);
    EXPECT_TRUE(heard.values.empty()) << "the original's subscribers never hear a copy";
}
