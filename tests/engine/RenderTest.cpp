/*
 * Checks mesh data, material copies and visibility reports. A MeshFilter holds an object's mesh,
 * its MeshRenderer places the mesh's bounds in the world, and an enabled Camera decides whether
 * they are seen. Visibility is settled while a frame runs, so the tests change the scene, call
 * frames, and only then read isVisible and the probe's counts.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Visibility.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class RenderTest : public spytest::EngineTest {};

// Counts changes, not frames seen. The counters are never set back, so expected values are running
// totals.
class VisibilityProbe : public Component {
public:
    int visible = 0, invisible = 0;
    void onBecameVisible() override { ++visible; }
    void onBecameInvisible() override { ++invisible; }
};

TEST_F(RenderTest, MeshBoundsFollowTheVerticesAndCollapseToAPoint) {
    Mesh mesh;
    const std::vector<glm::vec3> fan{{0, 0, 0}, {-2, 0, 3}, {2, 0.5f, 3}};
    mesh.setVertices(fan);
    // The corners are taken axis by axis and need not be vertices: -2 comes from the second vertex
    // and z = 0 from the first.
    EXPECT_EQ(mesh.bounds().min(), glm::vec3(-2, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(2, 0.5f, 3));

    // A switched-off cone is three vertices at its apex: point bounds, not empty ones.
    const std::vector<glm::vec3> apex(3, glm::vec3(1, 2, 3));
    // New vertices replace the old bounds; they do not widen them.
    mesh.setVertices(apex);
    EXPECT_EQ(mesh.bounds().center, glm::vec3(1, 2, 3));
    EXPECT_EQ(mesh.bounds().extents, glm::vec3(0));
}

TEST_F(RenderTest, TrianglesMustBeWholeTriplesInsideTheVertices) {
    Mesh mesh("cone");
    const std::vector<glm::vec3> three(3, glm::vec3(0));
    mesh.setVertices(three);
    struct Case {
        std::vector<int32_t> indices;
        bool accepted;
    };
    // Valid indices are 0 to 2, so 3 is one past the end. An empty list is accepted and counts as
    // a change of topology.
    const Case cases[] = {{{0, 1, 2}, true}, {{0, 1}, false}, {{0, 1, 3}, false}, {{0, -1, 2}, false}, {{}, true}};
    for (const Case& c : cases) {
        // The version must move on every accepted list and stay put on a refused one, so a refused
        // list does not look like new data.
        const uint64_t before = mesh.topologyVersion();
        EXPECT_EQ(mesh.setTriangles(c.indices), c.accepted) << c.indices.size();
        EXPECT_EQ(mesh.topologyVersion() != before, c.accepted);
    }
    // Three of the five lists are refused, and the errors are found by the mesh's name.
    EXPECT_EQ(log->count(LogLevel::Error, "cone"), 3u);
}

TEST_F(RenderTest, RendererInstanceIsACopyAndUndeclaredParametersDoNotExist) {
    auto shared = std::make_shared<Material>("Cone");
    shared->declareFloat("_Alpha", 0.5f);
    shared->declareColor("_Main_Color", Color(1, 1, 1, 1));
    Object& o = createObject("cone");
    o.addComponent<MeshFilter>();
    auto& r = o.addComponent<MeshRenderer>();
    r.setSharedMaterial(shared);

    // The copy takes the shared material's values and adds " (Instance)" to its name. Writing to
    // it leaves the shared 0.5 as it was.
    Material* own = r.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(own->name(), "Cone (Instance)");
    EXPECT_EQ(r.material(), own);  // one instance per renderer
    own->setFloat("_Alpha", 0.25f);
    // Setting a parameter that was never declared does not create it, and reading it gives 0.
    own->setFloat("_Glow", 3.0f);
    EXPECT_EQ(shared->getFloat("_Alpha"), 0.5f);
    EXPECT_EQ(own->getFloat("_Alpha"), 0.25f);
    EXPECT_FALSE(own->hasProperty("_Glow"));
    EXPECT_EQ(own->getFloat("_Glow"), 0.0f);

    MeshRenderer& bare = createObject("bare").addComponent<MeshRenderer>();
    // With no shared material there is nothing to copy, so the result is null.
    EXPECT_EQ(bare.material(), nullptr);
}

TEST_F(RenderTest, WorldBoundsTakeTheObjectsPoseAndScale) {
    Object& o = createObject("cone");
    Mesh& mesh = o.addComponent<MeshFilter>().mesh();
    const std::vector<glm::vec3> box{{-1, 0, 0}, {1, 0, 2}};
    mesh.setVertices(box);
    auto& r = o.addComponent<MeshRenderer>();
    o.transform().setPosition({10, 0, 0});
    o.transform().setRotation(euler(0, 90, 0));  // +z turns to +x
    o.transform().setLocalScale({2, 2, 2});
    // Scaling by 2 makes local z run from 0 to 4, which the turn lays along x: 10 to 14. Local x,
    // now -2 to 2, ends up along z.
    const Bounds b = r.worldBounds();
    EXPECT_NEAR(b.min().x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 14.0f, 1e-4f);
    EXPECT_NEAR(b.min().z, -2.0f, 1e-4f);
    EXPECT_NEAR(b.max().z, 2.0f, 1e-4f);
}

TEST_F(RenderTest, WithoutACameraNothingIsVisibleAndNothingIsReported) {
    Object& o = createObject("cone");
    o.addComponent<MeshFilter>().mesh();
    auto& r = o.addComponent<MeshRenderer>();
    auto& probe = o.addComponent<VisibilityProbe>();
    frames(3);
    // Not visible is the starting state, so staying there is no change and brings no report.
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(probe.visible, 0);
    EXPECT_EQ(probe.invisible, 0);
}

TEST_F(RenderTest, VisibilityIsReportedWhenACameraStartsOrStopsSeeingTheBounds) {
    Object& eye = createObject("Camera");
    eye.transform().setPosition({0, 0, -10});
    auto& camera = eye.addComponent<Camera>();
    // Starting with the camera off gives the first step a known state with no reports.
    camera.setEnabled(false);

    Object& o = createObject("cone");
    Mesh& mesh = o.addComponent<MeshFilter>().mesh();
    // Flat in y: bounds without height must still be seen.
    const std::vector<glm::vec3> quad{{-1, 0, -1}, {1, 0, 1}};
    mesh.setVertices(quad);
    auto& r = o.addComponent<MeshRenderer>();
    auto& probe = o.addComponent<VisibilityProbe>();

    struct Step {
        const char* what;
        std::function<void()> act;
        bool visible;
        int visibleReports, invisibleReports;
    };
    // The steps build on each other and must run in this order. The camera sits at z = -10 facing
    // +z, so an object at z = -30 is behind it. Disabling the renderer counts as going out of
    // sight, although the object has not moved.
    const Step steps[] = {
        {"camera off", [] {}, false, 0, 0},
        {"camera on", [&] { camera.setEnabled(true); }, true, 1, 0},
        {"still seen", [] {}, true, 1, 0},
        {"moved behind the camera", [&] { o.transform().setPosition({0, 0, -30}); }, false, 1, 1},
        {"back in front", [&] { o.transform().setPosition({0, 0, 0}); }, true, 2, 1},
        {"renderer disabled", [&] { r.setEnabled(false); }, false, 2, 2},
    };
    for (const Step& s : steps) {
        s.act();
        frames(1);
        EXPECT_EQ(r.isVisible(), s.visible) << s.what;
        EXPECT_EQ(probe.visible, s.visibleReports) << s.what;
        EXPECT_EQ(probe.invisible, s.invisibleReports) << s.what;
    }
}

} // namespace
