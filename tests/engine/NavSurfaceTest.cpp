#include "support/EngineTest.h"

#include "engine/nav/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

using namespace eng;

class NavSurfaceTest : public spytest::EngineTest {};

TEST_F(NavSurfaceTest, BuildsFromItsLayersAndRebuildsWhereAColliderWent) {
    constexpr int kFloor = 8, kWall = 9, kUnit = 11;
    const auto id = glm::identity<glm::quat>();
    PhysicsWorld world;
    world.add({Box{{6.4f, -0.1f, 3.2f}, id, {6.4f, 0.1f, 3.2f}}, kFloor});  // two tiles side by side
    // A wall across the floor at x = 3, well inside the first tile, and a unit standing in a gap.
    std::vector<ColliderId> wall;
    for (int z = 0; z < 7; ++z) wall.push_back(world.add({Box{{3.5f, 1, z + 0.5f}, id, {0.5f, 1, 0.5f}}, kWall}));
    world.add({Capsule{{3.5f, 0.3f, 3.5f}, {3.5f, 1.5f, 3.5f}, 0.3f}, kUnit});

    auto& surface = Scene::instance().createObject("Level").addComponent<NavSurface>();
    surface.walkableLayers = 1 << kFloor;
    surface.obstacleLayers = 1 << kWall;
    ASSERT_TRUE(surface.build(world));
    auto& nav = Engine::get<NavMesh>();
    EXPECT_EQ(nav.tileCount(), 2);
    NavPath path;
    ASSERT_TRUE(nav.calculatePath({1, 0, 3}, {10, 0, 3}, path));
    EXPECT_EQ(path.status(), NavPathStatus::Partial);

    world.remove(wall[3]);  // where the unit stands: units never block the mesh
    EXPECT_EQ(surface.rebuild(world), 1);
    ASSERT_TRUE(nav.calculatePath({1, 0, 3}, {10, 0, 3}, path));
    EXPECT_EQ(path.status(), NavPathStatus::Complete);
}

TEST_F(NavSurfaceTest, SceneCollidersBuildTheMeshAndABrokenPropOpensItsTile) {
    constexpr int kFloor = 8, kWall = 9;
    auto& scene = Scene::instance();
    const auto box = [&](const char* name, int layer, glm::vec3 at, glm::vec3 size) -> Object& {
        Object& o = scene.createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    };
    box("Floor", kFloor, {6.4f, -0.1f, 3.2f}, {12.8f, 0.2f, 6.4f});
    // A wall across the floor at x = 3 with one prop, a cabinet, closing its last gap.
    for (int z = 0; z < 7; ++z)
        if (z != 3) box("Wall", kWall, {3.5f, 1, z + 0.5f}, {1, 2, 1});
    Object& prop = box("Cabinet", kWall, {3.5f, 1, 3.5f}, {1, 2, 1});

    auto& surface = scene.createObject("Level").addComponent<NavSurface>();
    surface.walkableLayers = 1 << kFloor;
    surface.obstacleLayers = 1 << kWall;
    ASSERT_TRUE(surface.build());
    auto& nav = Engine::get<NavMesh>();
    NavPath path;
    ASSERT_TRUE(nav.calculatePath({1, 0, 3}, {10, 0, 3}, path));
    EXPECT_EQ(path.status(), NavPathStatus::Partial);

    // It breaks: gone, leaving a piece in the gap that is debris on a body, no obstacle.
    scene.destroyImmediate(prop);
    Object& piece = box("Piece", kWall, {3.5f, 0.25f, 3.5f}, {0.5f, 0.5f, 0.5f});
    piece.addComponent<Rigidbody>();
    EXPECT_EQ(surface.rebuild(), 1);
    ASSERT_TRUE(nav.calculatePath({1, 0, 3}, {10, 0, 3}, path));
    EXPECT_EQ(path.status(), NavPathStatus::Complete);
}
