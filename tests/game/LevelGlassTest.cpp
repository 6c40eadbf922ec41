#include "support/EngineTest.h"

#include "engine/scene/Scene.h"
#include "game/fov/TranslucentObject.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelGenerator.h"

namespace {

class LevelGlassTest : public spytest::EngineTest {};

// View cones see through the floor's glass because its panes carry the glass component.
TEST_F(LevelGlassTest, EveryPlacedPaneIsTranslucent) {
    game::LevelAssets::Load();
    game::LevelGenerator& generator = game::LevelAssets::CreateFloor(false);
    generator.StartGenerate(std::make_shared<game::GenerateOptions>(7));
    const auto panes = eng::Scene::instance().findObjectsWithTag("Glass");
    ASSERT_FALSE(panes.empty());
    for (eng::Object* pane : panes) EXPECT_NE(pane->getComponent<game::TranslucentObject>(), nullptr) << pane->name();
}

} // namespace
