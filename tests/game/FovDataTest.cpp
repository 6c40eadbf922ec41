// View-cone components built from designer data: a guard template with its cone, preset, detector
// and cone material, and a target whose line ends at one of its children.
#include <fstream>

#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/fov/DetectionLine.h"
#include "game/fov/FOVOptimization.h"
#include "game/fov/ViewDisplay.h"
#include "game/fov/VisibleChecker.h"
#include "FovFixtures.h"

using namespace game;

namespace {

// Writes JSON into the test's directory, loads it through Assets and checks the components that
// come out. The good data goes from text to template to an instance and through one frame, which
// covers parsing, references, clamping and the cone's start. The bad data has to fail at the load
// with a DataError that names file and field. SetUp comes before any write, since it creates the
// directory and points the data path at it.
class FovDataTest : public fovtest::FovTest {
protected:
    void SetUp() override {
        FovTest::SetUp();
        eng::Paths::setDataPath(dir.string());
        std::filesystem::create_directories(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next load. A stream that cannot open drops the text silently, so the directory must
    // exist.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

// A # reference names an object by its id within the template, an @ reference another template. In
// optimizationOptions the distance of 0.5 and the reductionQuality of -9 lie outside their ranges
// and are read back as 1 and -5.
const char* kGuard = R"({"templates": [
  {"name": "Guard", "components": [
     {"type": "QualityPreset", "fields": {"quality": "Low", "UpdateMode": "EveryUpdateUnscaled",
        "qualityLODs": [{"distance": 0.5, "angleBetweenRays": 2}]}},
     {"type": "MainFOVGenerator", "fields": {"viewingDistance": 6, "fieldAngle": 90, "maskWall": 512,
        "defaultQualityOnStart": "Low", "fieldOfViewObject": "#cone", "redefineMaterial": true,
        "mainColor": "#00FF0080",
        "FieldOfViewMaterial": {"name": "Cone", "colors": {"_Main_Color": "#FFFFFF"},
                                "floats": {"_Cutout": 0.25, "_Alpha": 1}, "renderQueue": 3000}}},
     {"type": "ObjectDetector", "fields": {"detectorType": "Simple", "maskObjects": 2048, "detectionSpeed": 2}},
     {"type": "FOVOptimization", "fields": {"optimizationOptions": [
        {"Type": "NoMoveAndRotation", "Mode": "TurnOff", "distance": 0.5},
        {"Type": "TargetDistance", "Mode": "ReduceQualityPreset", "distance": 30, "reductionQuality": -9}]}},
     {"type": "DetectionLine", "fields": {"showType": "VisibleAndTimer", "Duration": 2, "LinePrefab": "@Player"}}],
   "children": [{"name": "Cone", "id": "cone", "components": [{"type": "VisibleChecker"}]}]},
  {"name": "Player", "components": [
     {"type": "DetectableObject", "fields": {"detectableType": "HumanLike", "detectionRateType": "Zones",
        "redefineLineViewPoint": "#head"}}],
   "children": [{"name": "Head", "id": "head"}]}
]})";

TEST_F(FovDataTest, GuardTemplateCarriesConePresetDetectorAndMaterial) {
    write("guards.json", kGuard);
    eng::Assets::instance().loadTemplates("guards.json");
    auto* tmpl = eng::Assets::instance().findTemplate<MainFOVGenerator>("Guard");
    ASSERT_NE(tmpl, nullptr);

    MainFOVGenerator& gen = eng::Scene::instance().instantiate(*tmpl);
    EXPECT_FLOAT_EQ(gen.ViewingDistance(), 6.0f);
    EXPECT_FLOAT_EQ(gen.FieldAngle(), 90.0f);
    EXPECT_EQ(gen.MaskWall(), 512);
    EXPECT_EQ(gen.FieldOfViewObject().name(), "Cone");
    // The reference #cone has to lead to the child of this instance and not to the one in the
    // template.
    EXPECT_EQ(gen.FieldOfViewObject().parent(), &gen.object());
    ASSERT_NE(gen.getComponent<QualityPreset>(), nullptr);
    EXPECT_EQ(gen.getComponent<QualityPreset>()->Quality(), FieldOfViewQuality::Low);
    EXPECT_EQ(gen.getComponent<QualityPreset>()->updateMode, UpdateMode::EveryUpdateUnscaled);
    auto* detector = gen.getComponent<ObjectDetector>();
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->ThisDetectorType(), ObjectDetectorBase::DetectorType::Simple);
    EXPECT_EQ(detector->maskObjects, 2048);

    auto* opt = gen.getComponent<FOVOptimization>();
    ASSERT_NE(opt, nullptr);
    ASSERT_EQ(opt->optimizationOptions.size(), 2u);
    EXPECT_EQ(opt->optimizationOptions[0].Mode, FOVOptimization::OptimizationMode::TurnOff);
    EXPECT_FLOAT_EQ(opt->optimizationOptions[0].Distance(), 1.0f);  // clamped at creation
    EXPECT_EQ(opt->optimizationOptions[1].ReductionQuality(), -5);
    auto* line = gen.getComponent<DetectionLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->showType, DetectionLine::ShowType::VisibleAndTimer);
    // Player is declared after Guard in the file, so a reference may point forward.
    EXPECT_NE(line->LinePrefab.get(), nullptr);

    frames(1);
    EXPECT_EQ(gen.CurrentQuality(), FieldOfViewQuality::Low);
    ASSERT_NE(gen.Display(), nullptr);
    eng::MeshRenderer* renderer = gen.Display()->Renderer();
    ASSERT_NE(renderer, nullptr);
    eng::Material* m = renderer->material();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(gen.Display()->CutoutOnStart(), 0.0f);  // redefined by the generator's own value
    // Hexadecimal 80 is 128, the alpha of mainColor. The material's own #FFFFFF has no alpha
    // digits, so this value shows that redefineMaterial replaced the colour.
    EXPECT_NEAR(m->getColor("_Main_Color").a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(m->hasProperty("_Glow"));  // only declared parameters exist

    auto* player = eng::Assets::instance().findTemplate<DetectableObject>("Player");
    ASSERT_NE(player, nullptr);
    DetectableObject& copy = eng::Scene::instance().instantiate(*player);
    EXPECT_EQ(copy.detectionRateType, DetectableObject::DetectionRateType::Zones);
    ASSERT_NE(copy.RedefineLineViewPoint(), nullptr);
    EXPECT_EQ(copy.RedefineLineViewPoint()->parent(), &copy.transform());
}

TEST_F(FovDataTest, BadConeFieldsNameTheField) {
    // The first two members are spliced into a template with one component; the last is the path
    // the error has to report. Nested names are joined by dots and list entries carry a zero-based
    // index.
    struct Case {
        const char* component;
        const char* fields;
        const char* field;
    } cases[] = {
        {"MainFOVGenerator", R"({"defaultQualityOnStart": "Best"})", "defaultQualityOnStart"},
        {"MainFOVGenerator", R"({"FieldOfViewMaterial": {"colors": {"_Main_Color": "red"}}})",
         "FieldOfViewMaterial.colors._Main_Color"},
        {"MainFOVGenerator", R"({"FieldOfViewMaterial": {"shader": "x"}})", "FieldOfViewMaterial.shader"},
        {"MainFOVGenerator", R"({"mainColor": [1, 2]})", "mainColor"},
        {"QualityPreset", R"({"UpdateMode": "Sometimes"})", "UpdateMode"},
        {"FOVOptimization", R"({"optimizationOptions": [{"Type": "Far"}]})", "optimizationOptions[0].Type"},
        {"DetectionLine", R"({"showType": 4})", "showType"},
        {"DetectableObject", R"({"redefineLineViewPoint": "#nobody"})", "redefineLineViewPoint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // Each case uses the same template name and file name, so the engine is reset first, and
        // the data path is set again before the load depends on it.
        eng::Engine::reset();
        eng::Paths::setDataPath(dir.string());
        write("bad.json", std::string(R"({"templates": [{"name": "Guard", "components": [{"type": ")") +
                              c.component + R"(", "fields": )" + c.fields + "}]}]}");
        try {
            // Nothing is instantiated here, so even the reference to the unknown id #nobody has to
            // be caught while loading.
            eng::Assets::instance().loadTemplates("bad.json");
            // Records the failure and lets the loop go on to the remaining cases, which a fatal
            // assertion would skip.
            ADD_FAILURE() << "accepted";
        } catch (const eng::DataError& e) {
            // The error gives the name as it was passed to loadTemplates, without the directory.
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

} // namespace
