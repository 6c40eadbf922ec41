// A floor of the default data built with the screens' goal markers: every goal on its carrier,
// the lift's hidden marker, the basic loot's smaller icons and the usage indicators that show them.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"

#include "game/level/Elevator.h"
#include "game/level/EnvironmentElement.h"
#include "game/screens/GoalView.h"
#include "game/screens/GoalsTargetObjectStatic.h"
#include "game/screens/UsageView.h"
#include "game/field/FieldFixture.h"

namespace {

class SpyFieldMarkersTest : public fieldtest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // The field's fixture has the UI framework's data already.
        eng::Assets::instance().loadTemplates("screens/goals.templates.json");
        goals = std::make_unique<game::GoalsTargetObjectStatic>(game::GoalsTargetObjectStatic::FromDefaults());
        field->goalMarkers = goals.get();
    }
    std::unique_ptr<game::GoalsTargetObjectStatic> goals;
};

} // namespace

TEST_F(SpyFieldMarkersTest, TheTutorialFloorsGoalsAreFoundOnTheirCarriers) {
    ASSERT_TRUE(startTutorial());
    frames(2);
    const auto found = goals->MarkersUnder(field->object());
    ASSERT_FALSE(found.empty());
    int documents = 0;
    for (game::IGoalMarker* m : found) {
        auto* marker = dynamic_cast<game::GoalView*>(m);
        ASSERT_NE(marker, nullptr);
        game::IGoalsTargetObject* carrier = marker->GetOwnerObject();
        ASSERT_NE(carrier, nullptr);
        SCOPED_TRACE(carrier->GetTargetKey());
        EXPECT_EQ(game::GoalsTargetObjectStatic::GetGoal(*carrier), marker) << "one marker per carrier";
        EXPECT_EQ(field->GetGoal(carrier->targetObject()), m);
        const game::GoalItem& g = marker->Goal();
        EXPECT_EQ(marker->state.Value(), g.state());
        if (g.isBasicLoot && carrier->GetTargetType() == game::TargetType::EnvirementObject) {
            const float prefab = goals->goalPrefab->iconHolder->localScale().x;
            EXPECT_NEAR(marker->iconHolder->localScale().x, prefab * 0.85f, 1e-7f);
        }
        if (!g.isBasicLoot && !g.isFake) {
            ++documents;
            EXPECT_EQ(carrier->GetTargetKey(), "computer");
            // The computer's indicator shows the level goal with its icon.
            auto* usage = game::GoalsTargetObjectStatic::GetUsageView(*carrier);
            ASSERT_NE(usage, nullptr);
            EXPECT_EQ(usage->goalState.Value(), game::UsageView::GoalType::LevelGoal);
            EXPECT_EQ(usage->iconGoal->activeSprite(), marker->GetMainIcon());
        }
    }
    EXPECT_EQ(documents, 1);
    // Building the floor again leaves only the new floor's markers.
    ASSERT_TRUE(field->Rebuild(false));
    frames(2);
    EXPECT_EQ(goals->MarkersUnder(field->object()).size(), found.size());
}
