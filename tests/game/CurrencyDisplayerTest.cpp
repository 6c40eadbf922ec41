/*
 * Drives a currency label from the amount to the text on screen. The displayer asks
 * GetCurrencyObject for its currency, subscribes to it, shows the value at once and rewrites the
 * label on each later change. ReinitSubscribes repeats this after the currency object was swapped,
 * and destroying the displayer ends both the subscription and the click handling. Labels and
 * button come from the fixture's canvas and are shared by the counters a test makes.
 */
#include "support/EngineTest.h"

#include <limits>

#include "engine/UiFixtures.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/CurrencyDisplayer.h"

using game::CurrencyDouble;

namespace {

// A counter of whatever currency the test hands it; it counts clicks and the values it was told.
class Counter : public game::CurrencyDisplayer {
public:
    // Swapping this pointer changes nothing by itself; ReinitSubscribes has to be called to follow
    // the new currency.
    std::shared_ptr<CurrencyDouble> shown;
    int clicks = 0;
    std::vector<std::optional<double>> previous;  // prevValue as each change arrived
    void OnClick() override { ++clicks; }
    std::optional<double> PrevValue() const { return prevValue; }

protected:
    // May return null, which leaves the label as it is until a currency is given.
    std::shared_ptr<CurrencyDouble> GetCurrencyObject() override { return shown; }
    void OnChange(double val) override {
        // Noted before the base class handles the change, while prevValue still holds the old
        // amount; after the change it holds the new one.
        previous.push_back(prevValue);
        CurrencyDisplayer::OnChange(val);
    }
};

} // namespace

class CurrencyDisplayerTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Canvas& canvas = uitest::makeCanvas("hud");
        plain = &uitest::makeRect(canvas.object(), "plain", {0, 0}, {0, 0}, {10, 10}).object().addComponent<eng::Text>();
        rich = &uitest::makeRect(canvas.object(), "rich", {0, 0}, {0, 0}, {10, 10}).object().addComponent<eng::Text>();
        buttonObject = &uitest::makeButton(canvas.object(), "money", {100, 100}, {200, 80});
    }
    // A counter made inactive, so its fields are set before it starts.
    Counter& counter(std::shared_ptr<CurrencyDouble> currency, bool withRich) {
        eng::Object& o = eng::createObject("counter");
        o.setActive(false);
        Counter& c = o.addComponent<Counter>();
        c.shown = std::move(currency);
        c.textField = eng::Handle<eng::Text>(*plain);
        // Without this the rich handle stays empty and the plain label is written instead.
        if (withRich) c.textFieldPro = eng::Handle<eng::Text>(*rich);
        c.button = eng::Handle<eng::Button>(*buttonObject);
        o.setActive(true);
        // The counter starts within this frame, so on return it has subscribed and shown its first
        // value.
        frames(1);
        return c;
    }
    eng::Text* plain = nullptr;
    eng::Text* rich = nullptr;
    eng::Button* buttonObject = nullptr;
};

TEST_F(CurrencyDisplayerTest, ShowsTheValueAtOnceAndFollowsRealChanges) {
    auto money = std::make_shared<CurrencyDouble>(1234567.891);
    Counter& c = counter(money, false);
    EXPECT_EQ(plain->text, "1,234,568");
    money->SetValue(1234567.891);
    // The one recorded call is the first display at start.
    EXPECT_EQ(c.previous.size(), 1u) << "no change, no call";
    money->SetValue(-0.4);
    // -0.4 rounds to zero and is shown without a minus sign, while prevValue keeps the unrounded
    // amount.
    EXPECT_EQ(plain->text, "0");
    ASSERT_EQ(c.previous.size(), 2u);
    EXPECT_EQ(c.previous[1], 1234567.891) << "the old value is there to compare";
    EXPECT_EQ(c.PrevValue(), -0.4);
    EXPECT_TRUE(eng::Ui::instance().click(*buttonObject));
    EXPECT_EQ(c.clicks, 1);
}

TEST_F(CurrencyDisplayerTest, BrokenSavedAmountsStillGiveATextWithoutOverflow) {
    // 9.3e18 lies just above the largest signed 64-bit integer, about 9.22e18, so formatting by
    // way of such an integer would overflow. NaN and the infinities have no digits and get words.
    const std::pair<double, const char*> cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {9.3e18, "9,300,000,000,000,000,000"},
        {-1e20, "-100,000,000,000,000,000,000"},
    };
    auto crystals = std::make_shared<CurrencyDouble>(1.0);
    counter(crystals, false);
    for (const auto& [value, text] : cases) {
        crystals->SetValue(value);
        EXPECT_EQ(plain->text, text) << value;
    }
}

TEST_F(CurrencyDisplayerTest, OnlyTheRichLabelIsWrittenWhenBothAreSet) {
    plain->text = "untouched";
    counter(std::make_shared<CurrencyDouble>(42.5), true);
    // A half is rounded up: 42.5 gives 43, not the even neighbour 42.
    EXPECT_EQ(rich->text, "43");
    EXPECT_EQ(plain->text, "untouched");
}

TEST_F(CurrencyDisplayerTest, FollowsOnlyTheCurrencyItWasLastGivenAndLetsGoWhenDestroyed) {
    Counter& c = counter(nullptr, false);
    EXPECT_EQ(plain->text, "") << "nothing to show yet";
    auto first = std::make_shared<CurrencyDouble>(5.0);
    auto second = std::make_shared<CurrencyDouble>(7.0);
    c.shown = first;
    c.ReinitSubscribes();
    // Subscribing shows the current amount straight away, without waiting for a change.
    EXPECT_EQ(plain->text, "5");
    c.shown = second;
    c.ReinitSubscribes();
    EXPECT_EQ(plain->text, "7");
    EXPECT_TRUE(first->OnChange.empty()) << "the old one is let go";
    first->SetValue(100);
    EXPECT_EQ(plain->text, "7");

    eng::destroy(c.object());
    // Destruction takes effect with the next frame, so the subscription is checked after it.
    frames(1);
    EXPECT_TRUE(second->OnChange.empty());
    second->SetValue(8);
    EXPECT_EQ(plain->text, "7");
    EXPECT_TRUE(eng::Ui::instance().click(*buttonObject)) << "a click after the counter is gone reaches no one";
}
