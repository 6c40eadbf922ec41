// The cone mesh and its material: fan topology, rebuilds, switches at two priorities, alarm fill
// and cut-out.
#include "FovFixtures.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/fov/ViewDisplay.h"

using namespace game;
using fovtest::FovTest;

namespace {

// Each test builds one guard, runs a frame and then reads the mesh or the material through
// gen.Display(). A null material is passed where the mesh alone matters.
class FovDisplayTest : public FovTest {
protected:
    // The cut-out is a parameter because the alarm fill and the rescaling tests derive their
    // expected values from it.
    static std::shared_ptr<eng::Material> coneMaterial(float cutout) {
        auto m = std::make_shared<eng::Material>("FOV");
        m->declareColor("_Main_Color", eng::Color(1, 1, 1, 1));
        m->declareColor("_Alarm_Color", eng::Color(1, 0, 0, 1));
        m->declareFloat("_Alpha", 1.0f);
        m->declareFloat("_Glow", 0.0f);
        m->declareFloat("_Cutout", cutout);
        m->declareFloat("_Alarm_Distance", 0.0f);
        return m;
    }
    // 50 main rays (49 degrees at 1 degree), with or without the cone material.
    MainFOVGenerator& fiftyRays(std::shared_ptr<eng::Material> material, bool withDetector = false) {
        // The viewing distance stays at its default, which the expectations below take to be 10.
        // The setter runs before the guard is activated, so the first frame already sees 49
        // degrees and the material.
        return cone({}, 0.0f, [&](MainFOVGenerator& g, QualityPreset&) {
            g.SetFieldAngle(49.0f);
            g.FieldOfViewMaterial = material;
        }, withDetector);
    }
};

TEST_F(FovDisplayTest, FanSpansTheWholeBuffer) {
    MainFOVGenerator& gen = fiftyRays(nullptr);
    frames(1);
    EXPECT_EQ(gen.DynamicRaysCount(), 50);
    // The buffer is larger than the 50 rays need: 2 * 50 + 5 = 105 points. The same sum gives 125
    // for the 60 rays of the next test.
    ASSERT_EQ(gen.FieldOfViewPoints().size(), 105u);
    const eng::Mesh& mesh = *gen.Display()->ViewMesh();
    EXPECT_EQ(mesh.vertexCount(), 105u);
    // A fan over 105 vertices has 103 triangles, and 103 * 3 = 309 indices. Triangle i has vertex
    // i + 1 as its second corner, hence 8 for triangle 7.
    EXPECT_EQ(mesh.triangles().size(), 309u);
    EXPECT_EQ(mesh.triangles()[3 * 7 + 1], 8);
    // Past the last vertex the buffer is zero: degenerate triangles on the apex.
    for (size_t i = static_cast<size_t>(gen.RayCount()) + 1; i < 105; ++i) EXPECT_EQ(mesh.vertices()[i], glm::vec3(0));
    const auto& uv = gen.Display()->FieldOfViewUVs();
    const glm::vec3 v = mesh.vertices()[5];
    EXPECT_EQ(uv[0], glm::vec2(0));
    // The mapping is planar: x and z divided by the viewing distance, with the apex at (0, 0).
    EXPECT_NEAR(uv[5].x, v.x / 10.0f, 1e-6f);
    EXPECT_NEAR(uv[5].y, v.z / 10.0f, 1e-6f);
    for (const glm::vec3& n : mesh.normals()) EXPECT_EQ(n, glm::vec3(0, 1, 0));
}

TEST_F(FovDisplayTest, TrianglesAreRebuiltOnlyWhenTheBufferChanges) {
    MainFOVGenerator& gen = fiftyRays(nullptr);
    frames(1);
    const eng::Mesh& mesh = *gen.Display()->ViewMesh();
    // The version is taken after the first build, so a later change means that the indices were
    // written again.
    const uint64_t built = mesh.topologyVersion();
    frames(3);
    EXPECT_EQ(mesh.topologyVersion(), built);
    gen.SetFieldAngle(59.0f);  // 60 rays: a new buffer
    frames(1);
    EXPECT_NE(mesh.topologyVersion(), built);
    EXPECT_EQ(mesh.vertexCount(), 125u);
}

TEST_F(FovDisplayTest, SwitchesAtTwoPriorities) {
    MainFOVGenerator& gen = fiftyRays(nullptr);
    frames(1);
    gen.DisableDisplay(true);
    const eng::Mesh& mesh = *gen.Display()->ViewMesh();
    // Switching off takes effect without a frame: the fan shrinks to three vertices with no
    // extent. The same Mesh object is filled again after the display returns, so the reference
    // stays usable.
    EXPECT_EQ(mesh.vertexCount(), 3u);
    EXPECT_EQ(mesh.bounds().extents, glm::vec3(0));
    gen.EnableDisplay(false);  // low priority cannot undo a high-priority switch-off
    EXPECT_FALSE(gen.ViewDisplayIsEnabled());
    EXPECT_FALSE(gen.displayFunctionIsActive);
    gen.EnableDisplay(true);
    EXPECT_TRUE(gen.ViewDisplayIsEnabled());
    frames(1);
    EXPECT_EQ(mesh.vertexCount(), 105u);
    gen.DisableDisplay(false);
    gen.EnableDisplay(false);  // a low-priority switch-off is undone at low priority
    EXPECT_TRUE(gen.ViewDisplayIsEnabled());
}

TEST_F(FovDisplayTest, MaterialIsRedefinedOnTheRenderersOwnInstance) {
    auto shared = coneMaterial(0.2f);
    MainFOVGenerator& gen = cone({}, 0.0f, [&](MainFOVGenerator& g, QualityPreset&) {
        g.FieldOfViewMaterial = shared;
        g.redefineMaterial = true;
        g.mainColor = {0, 255, 0, 255};
        g.alpha = 0.7f;
        // This differs from the 0.2 of the shared material, so a write to the wrong instance would
        // show in the check on `shared`.
        g.cutout = 0.1f;
        g.renderQueue = 5;
    });
    frames(1);
    eng::MeshRenderer& r = *gen.Display()->Renderer();
    const eng::Material& m = *r.material();
    EXPECT_EQ(m.getColor("_Main_Color"), eng::Color(0, 1, 0, 1));
    EXPECT_EQ(m.getFloat("_Alpha"), 0.7f);
    EXPECT_EQ(m.getFloat("_Cutout"), 0.1f);
    // The field is an offset: 3000 + 5.
    EXPECT_EQ(m.renderQueue(), 3005);
    EXPECT_EQ(shared->getFloat("_Cutout"), 0.2f);
    EXPECT_EQ(r.shadowCastingMode(), eng::ShadowCastingMode::Off);
    EXPECT_EQ(gen.Display()->CutoutOnStart(), 0.1f);
}

TEST_F(FovDisplayTest, AlarmFillFollowsTheDetectionValue) {
    MainFOVGenerator& gen = fiftyRays(coneMaterial(0.2f), true);
    frames(1);
    const eng::Material& m = *gen.Display()->Renderer()->material();
    ObjectDetectorBase& detector = *gen.Detector();
    detector.SetDetectionValue(1.0f, true);
    // 0.2 + 1.005 * 0.8 = 1.004: the fill starts at the cut-out and ends slightly past the rim. It
    // arrives without a frame, straight from the detector's event.
    EXPECT_NEAR(m.getFloat("_Alarm_Distance"), 0.2f + 1.005f * 0.8f, 1e-6f);
    detector.SetDetectionValue(0.0f, false);
    // No detection gives 0, not the cut-out of 0.2 that the formula would leave.
    EXPECT_EQ(m.getFloat("_Alarm_Distance"), 0.0f);
    gen.Display()->WhenAlarmDistanceWasChanged(1.7f);
    // A value above 1 is limited to 1, so 1.7 gives the same 1.004 as full detection.
    EXPECT_NEAR(m.getFloat("_Alarm_Distance"), 1.004f, 1e-6f);
}

TEST_F(FovDisplayTest, CutoutKeepsItsWorldRadiusAsTheConeGrows) {
    MainFOVGenerator& gen = fiftyRays(coneMaterial(0.2f));
    frames(1);
    const eng::Material& m = *gen.Display()->Renderer()->material();
    gen.SetViewingDistance(20.0f);
    // The radius is 0.2 * 10 = 2 units. As a share of the distance that is 2 / 20 = 0.1 here and 2
    // / 5 = 0.4 below.
    EXPECT_NEAR(m.getFloat("_Cutout"), 0.1f, 1e-6f);
    gen.SetViewingDistance(5.0f);
    EXPECT_NEAR(m.getFloat("_Cutout"), 0.4f, 1e-6f);
}

TEST_F(FovDisplayTest, DisplayLetsGoOfItsEventsWithTheCone) {
    MainFOVGenerator& gen = fiftyRays(coneMaterial(0.0f), true);
    frames(1);
    ObjectDetectorBase& detector = *gen.Detector();
    const size_t listeners = detector.DetectionValueChangedEvent.size();
    // This destroys the generator component and not its object, so the detector lives on and can
    // still raise its event.
    eng::destroyImmediate(gen);
    EXPECT_EQ(detector.DetectionValueChangedEvent.size(), listeners - 1);
    detector.SetDetectionValue(0.5f, false);  // nothing left to call into
}

} // namespace
