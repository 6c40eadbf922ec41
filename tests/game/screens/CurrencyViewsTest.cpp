// The counters of the saved currencies: a drop plays "Spend", and the reputation counter shows the
// progress through the current area toward the next.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mission/GameSaves.h"
#include "game/mission/IGameAreas.h"
#include "game/screens/ReputationCurrencyView.h"
#include "game/screens/SavedCurrencyViews.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Drives the currency counters by writing to the saved currencies and reading back the text, the
// slider and the animator's state. The fixture loads the saves, registers three areas through this
// double and defines a small animator controller. counter() then builds one view on an object of
// its own. Values set before a view is built are its starting point, and later SetValue calls
// reach it as changes. The reputation tests also set areaNum, which picks the area the numbers
// refer to.
class AreasDouble : public IGameAreas {
public:
    std::shared_ptr<AreasConfig> config = std::make_shared<AreasConfig>();
    std::shared_ptr<AreasConfig> Areas() const override { return config; }
};

class CurrencyViewsTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter starts in Idle, and the trigger leads to Spend from any state. No transition
        // leads back, so one frame after a drop is enough to see it.
        eng::AnimationLibrary::instance().loadControllers(nlohmann::json::parse(R"({"controllers": [
          {"name": "Counter", "parameters": [{"name": "Spend", "type": "trigger"}],
           "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Spend", "length": 0.2}],
                       "anyState": [{"to": "Spend", "conditions": [{"parameter": "Spend"}]}]}]}]})"),
                                                          "test");
        GameSaves::LoadAndCheck();
        // Each target counts from the start of its own area, so the areas end at totals of 100,
        // 250 and 450.
        for (int target : {100, 150, 200}) {
            AreasConfig::AreaInfo area;
            area.name = "area" + std::to_string(target);
            area.icon = "icon" + std::to_string(target);
            area.color = {0.5f, 0.2f, 0.1f, 0.5f};
            area.reputationTarget = target;
            areas->config->areas.push_back(area);
        }
        IGameAreas::Register(areas);
    }

    template <class T>
    T& counter(bool animator = true) {
        T* view = nullptr;
        eng::Scene::instance().load([&] {
            eng::Object& o = eng::createObject("Counter");
            if (animator)
                o.addComponent<eng::Animator>().setController(eng::AnimationLibrary::instance().controller("Counter"));
            auto& text = eng::createObject("Text").addComponent<eng::Text>();
            view = &o.addComponent<T>();
            view->textField = eng::Handle<eng::Text>(text);
        });
        frames(1);
        return *view;
    }
    static std::string state(eng::Component& c) { return c.getComponent<eng::Animator>()->currentStateName(0); }

    std::shared_ptr<AreasDouble> areas = std::make_shared<AreasDouble>();
};

TEST_F(CurrencyViewsTest, MoneyAndCrystalsPlaySpendOnlyWhenTheyDrop) {
    GameSaves::Data()->Money->SetValue(300);
    GameSaves::Data()->Crystals->SetValue(300);
    MoneyCurrencyView& money = counter<MoneyCurrencyView>();
    CrystalsCurrencyView& crystals = counter<CrystalsCurrencyView>();
    EXPECT_EQ(money.textField->text, "300");
    // Both values rise from 300, which must change the text but leave the trigger alone.
    GameSaves::Data()->Money->SetValue(2500);
    GameSaves::Data()->Crystals->SetValue(400);
    frames(1);
    EXPECT_EQ(state(money), "Idle");
    EXPECT_EQ(state(crystals), "Idle");
    // Thousands are separated with a comma.
    EXPECT_EQ(money.textField->text, "2,500");

    // 2500 to 500 and 400 to 10 are both drops.
    GameSaves::Data()->Money->SetValue(500);
    GameSaves::Data()->Crystals->SetValue(10);
    frames(1);
    EXPECT_EQ(state(money), "Spend");
    EXPECT_EQ(state(crystals), "Spend");
    EXPECT_EQ(money.textField->text, "500");
    EXPECT_EQ(crystals.textField->text, "10");
}

TEST_F(CurrencyViewsTest, ACounterWithoutAnimatorStillWritesADrop) {
    GameSaves::Data()->Money->SetValue(500);
    MoneyCurrencyView& money = counter<MoneyCurrencyView>(false);
    GameSaves::Data()->Money->SetValue(300);
    // Read without stepping a frame: the text is written during SetValue, and the lack of an
    // animator must not stop it.
    EXPECT_EQ(money.textField->text, "300");
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

TEST_F(CurrencyViewsTest, AFirstValueBelowZeroCountsAsADrop) {
    // There is no earlier value to compare with, so the first one is measured against 0, and -1 is
    // below it.
    GameSaves::Data()->Crystals->SetValue(-1);
    CrystalsCurrencyView& crystals = counter<CrystalsCurrencyView>();
    frames(1);
    EXPECT_EQ(state(crystals), "Spend");
}

// What the counter should show for a saved area and the reputation earned inside it. For area 1
// with 150, the areas before it sum to 100, so text is 100 + 150 over 100 + 150, or "250 / 250".
// The slider is 150 / 150 = 1, previous is "100", and target adds the next area's 200 to that 100,
// giving "300". index counts from 1. In area 0 previous is empty, not "0".
struct AreaCase {
    int32_t area;
    double reputation;
    const char* text;
    float slider;
    const char* previous;
    const char* target;
    const char* index;
};

class ReputationAreaTest : public CurrencyViewsTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ReputationAreaTest, ShowsTheProgressThroughTheCurrentArea) {
    const AreaCase& c = GetParam();
    // The saves are written before the view exists, so this tests the first drawing and not a
    // later change.
    GameSaves::Data()->areaNum = c.area;
    GameSaves::Data()->Reputation->SetValue(c.reputation);
    ReputationCurrencyView* view = nullptr;
    eng::Handle<SmoothSlider> slider;
    std::vector<eng::Image*> images;
    eng::Scene::instance().load([&] {
        eng::Object& o = eng::createObject("Reputation");
        auto text = [&] { return eng::Handle<eng::Text>(eng::createObject("T").addComponent<eng::Text>()); };
        auto image = [&] {
            images.push_back(&eng::createObject("I").addComponent<eng::Image>());
            return eng::Handle<eng::Image>(*images.back());
        };
        eng::Object& s = eng::createObject("Slider");
        s.addComponent<eng::Slider>();
        slider = eng::Handle<SmoothSlider>(s.addComponent<SmoothSlider>());
        view = &o.addComponent<ReputationCurrencyView>();
        view->textField = text();
        view->titleText = text();
        view->areaReputationtText = text();
        view->areaReputationTargetText = text();
        view->areaIndextText = text();
        view->progressSlider = slider;
        view->currentAreaIco = image();
        view->nextAreaIco = image();
        view->currentAreaIcos = {image(), image()};
        view->currentAreaColor = {image()};
        view->nextAreaColor = {image()};
    });
    frames(1);
    // Both indexes stop at 2, the last area, so area 2 is its own next area.
    const auto& areaInfo = areas->config->areas[static_cast<size_t>(std::min(c.area, 2))];
    const auto& nextInfo = areas->config->areas[static_cast<size_t>(std::min(c.area + 1, 2))];
    EXPECT_EQ(view->textField->text, c.text);
    // The slider holds the final value after a single frame, so the first drawing does not glide
    // up from 0.
    EXPECT_FLOAT_EQ(slider->Value(), c.slider);
    EXPECT_EQ(view->areaReputationtText->text, c.previous);
    EXPECT_EQ(view->areaReputationTargetText->text, c.target);
    EXPECT_EQ(view->areaIndextText->text, c.index);
    EXPECT_EQ(view->titleText->text, areaInfo.name);
    // The area's own target, not the running total: 200 for area 2, where the text shows 450.
    EXPECT_FLOAT_EQ(view->progressTarget(), static_cast<float>(areaInfo.reputationTarget));
    EXPECT_EQ(view->currentAreaIco->overrideSprite, areaInfo.icon);
    EXPECT_EQ(view->nextAreaIco->overrideSprite, nextInfo.icon);
    for (const auto& h : view->currentAreaIcos) EXPECT_EQ(h->overrideSprite, areaInfo.icon);
    EXPECT_FLOAT_EQ(view->currentAreaColor[0]->color.a, 0.65f);  // alpha brightened too
    EXPECT_FLOAT_EQ(view->currentAreaColor[0]->color.r, 0.65f);
    // The next area's image keeps the configured 0.5, while the current one has 0.15 added, to
    // alpha as well as red.
    EXPECT_FLOAT_EQ(view->nextAreaColor[0]->color.a, 0.5f);
}

// The cases cover the first area with nothing before it, the last with nothing after it, and a
// middle one filled exactly to its target.
INSTANTIATE_TEST_SUITE_P(Areas, ReputationAreaTest,
                         ::testing::Values(AreaCase{0, 40, "40 / 100", 0.4f, "", "150", "1"},
                                           // The last area's next is itself: 250 + 200.
                                           AreaCase{2, 50, "300 / 450", 0.25f, "250", "450", "3"},
                                           AreaCase{1, 150, "250 / 250", 1.0f, "100", "300", "2"}));

TEST_F(CurrencyViewsTest, TheReputationCounterFollowsAnAreaChangeAtTheNextValue) {
    GameSaves::Data()->Reputation->SetValue(90);
    ReputationCurrencyView& view = counter<ReputationCurrencyView>();
    EXPECT_EQ(view.textField->text, "90 / 100");
    // Setting the area alone does not notify the view; it takes up the new area when the next
    // reputation value arrives.
    GameSaves::Data()->areaNum = 1;
    GameSaves::Data()->Reputation->SetValue(0);
    EXPECT_EQ(view.currentAreaIndex(), 1);
    EXPECT_EQ(view.previosAreasReputation(), 100);
    // Nothing earned yet in area 1: 100 + 0 over 100 + 150.
    EXPECT_EQ(view.textField->text, "100 / 250");
    frames(1);
    // The saved value fell from 90 to 0, so Spend plays even though the total shown rose from 90
    // to 100.
    EXPECT_EQ(state(view), "Spend");
}

} // namespace
