// Detection lines: made when a target is spotted, kept on it, ended by the spotting or the timer,
// hidden near the guard and outside the cone's angle, and gone with their objects when the target
// or the line component is.
#include "engine/core/Loop.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "game/fov/DetectionLine.h"
#include "FovFixtures.h"

using namespace game;
using namespace fovtest;
using Show = DetectionLine::ShowType;

namespace {

// Holds the line template and builds a guard around it. A line's points are read through its
// renderer in world space, from the guard's eye at index 0 to the target at index 5.
class FovDetectionLineTest : public FovTest {
protected:
    // Some tests call this by hand after resetting the engine, since the test framework runs it
    // just once per test and the template has to be made anew in the fresh scene.
    void SetUp() override {
        FovTest::SetUp();
        prefab = &eng::createObject("DetectionLine");
        eng::Object& child = eng::createObject("Line");
        child.setParent(prefab, false);
        // The renderer sits on a child of the template, not on its root, and works in local space.
        // The tests therefore compare worldPositions(), not the raw points.
        auto& r = child.addComponent<eng::LineRenderer>();
        r.useWorldSpace = false;
        r.setPositionCount(6);
    }
    // A guard at eye height 1 looking along +z with an instantly spotting detector and a line.
    DetectionLine& guard(const std::function<void(DetectionLine&)>& setup = {}) {
        // Filled inside the callback, where the component is added, and handed out once the cone
        // is built.
        DetectionLine* line = nullptr;
        cone({0, 1, 0}, 0.0f, [&](MainFOVGenerator& g, QualityPreset& p) {
            g.SetMaskWall(kWalls);
            p.angleBetweenRays = 2.0f;
            auto& d = *g.object().getComponent<ObjectDetector>();
            d.maskObjects = kTargets;
            d.SetAlwaysInstantDetection(true);
            line = &g.object().addComponent<DetectionLine>();
            line->LinePrefab = eng::Handle<eng::Object>(prefab, prefab->lifeToken());
            // The test's own setup comes last so that it can override the values set above.
            if (setup) setup(*line);
        }, true);
        return *line;
    }
    static eng::LineRenderer& rendererOf(const DetectionLine& line, size_t i = 0) {
        return *line.DetectorLines().at(i)->Renderer();
    }
    // Clones of the template still in the scene (a destroyed one leaves at the end of its frame).
    static size_t lineObjects() { return eng::Scene::instance().findObjectsOfType<eng::LineRenderer>().size() - 1; }

    // The template stays in the scene with a renderer of its own, which is why lineObjects()
    // subtracts one.
    eng::Object* prefab = nullptr;
};

TEST_F(FovDetectionLineTest, LineFollowsASpottedTargetAndGoesWithIt) {
    DetectableObject& player = target({0, 1, 5});
    // Timer lines ignore the end of the spotting, so only the target's own end can take them.
    DetectionLine& line = guard([](DetectionLine& l) {
        l.showType = Show::Timer;
        l.Duration = 100.0f;
    });
    // The first frame checks the cone and the second spots the target, so a line exists after
    // three.
    frames(3);
    ASSERT_EQ(line.DetectorLines().size(), 1u);
    EXPECT_EQ(lineObjects(), 1u);
    EXPECT_EQ(line.DetectorLines()[0]->Target(), &player);
    const eng::LineRenderer& r = rendererOf(line);
    EXPECT_NEAR(r.worldPositions()[5].z, 5.0f, 1e-4);
    // The eye is at z = 0 and the target at z = 5, so 40 % of the way is z = 2.
    EXPECT_NEAR(r.worldPositions()[1].z, 2.0f, 1e-4);  // 40 % of the way
    EXPECT_NEAR(line.DetectorLines()[0]->LineObject()->transform().position().y, 1.0f, 1e-5);

    player.transform().setPosition({1, 1, 6});
    frames(1);
    EXPECT_NEAR(rendererOf(line).worldPositions()[5].x, 1.0f, 1e-4);
    // The inner points move along with the end: 93 % of the new 6 m is 5.58.
    EXPECT_NEAR(rendererOf(line).worldPositions()[4].z, 0.93f * 6.0f, 1e-4);

    // The target goes: the line and its object go with it.
    eng::destroy(player.object());
    frames(2);
    EXPECT_TRUE(line.DetectorLines().empty());
    EXPECT_EQ(lineObjects(), 0u);
    EXPECT_FALSE(log->count(eng::LogLevel::Error, "") > 0);
}

TEST_F(FovDetectionLineTest, ShowTypesDecideWhenTheLineEnds) {
    struct Case {
        Show show;
        // The durations are chosen so that the cause of the end is clear. After 3 + 15 frames 0.3
        // s have passed, less than each of them, so a line gone by then was ended by losing the
        // target. The 1 s timer line survives that check and is gone 60 frames later.
        float duration;
        bool aliveAfterLeaving;
        bool aliveAfterTimer;
    } cases[] = {
        {Show::AlwaysWhenVisible, 0.5f, false, false},
        {Show::VisibleAndTimer, 5.0f, false, false},
        {Show::Timer, 1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.show));
        // Leftover guards, targets and lines would spoil the counts, so each case starts from an
        // empty engine. References from the previous round must not be used after this.
        eng::Engine::reset();
        SetUp();
        DetectableObject& player = target({0, 1, 5});
        DetectionLine& line = guard([&](DetectionLine& l) {
            l.showType = c.show;
            l.Duration = c.duration;
        });
        frames(3);
        ASSERT_EQ(line.DetectorLines().size(), 1u);
        player.transform().setPosition({0, 1, -20});  // behind the guard
        // 15 frames are 0.25 s, enough for the detector's next check to notice that the target has
        // left.
        frames(15);
        EXPECT_EQ(line.DetectorLines().size(), c.aliveAfterLeaving ? 1u : 0u);
        frames(60);
        EXPECT_EQ(line.DetectorLines().size(), c.aliveAfterTimer ? 1u : 0u);
        EXPECT_EQ(lineObjects(), c.aliveAfterTimer ? 1u : 0u);
    }

    // VisibleAndTimer also ends on its timer while the target is still seen.
    eng::Engine::reset();
    SetUp();
    target({0, 1, 5});
    DetectionLine& line = guard([](DetectionLine& l) {
        l.showType = Show::VisibleAndTimer;
        l.Duration = 0.5f;
    });
    frames(3);
    ASSERT_EQ(line.DetectorLines().size(), 1u);
    // 40 frames exceed the 0.5 s timer. The target is still in view, so this also shows that an
    // expired line isn't made again while the spotting lasts.
    frames(40);
    EXPECT_TRUE(line.DetectorLines().empty());
}

TEST_F(FovDetectionLineTest, LineHidesNearTheGuardWithHysteresis) {
    DetectableObject& player = target({0, 1, 3});
    DetectionLine& line = guard([](DetectionLine& l) {
        // A long timer keeps the line alive at every step, so a change can come only from hiding.
        l.showType = Show::Timer;
        l.Duration = 100.0f;
    });
    frames(3);
    ASSERT_EQ(line.DetectorLines().size(), 1u);
    struct Step {
        float z;
        bool hidden;
    } steps[] = {{0.45f, true}, {0.6f, true}, {0.69f, true}, {0.72f, false}, {0.6f, false}, {0.49f, true}};
    // The order of the steps matters, because the answer depends on the previous state: 0.6 m is
    // hidden when coming from 0.45 m but shown when coming from 0.72 m. Between the two thresholds
    // the line keeps the state it had, which stops it flickering at one distance.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.z);
        player.transform().setPosition({0, 1, s.z});
        frames(1);
        EXPECT_EQ(line.DetectorLines()[0]->IsHide(), s.hidden);
        // Hiding switches the renderer off, while the line itself stays in the list with its
        // timer.
        EXPECT_EQ(rendererOf(line).enabled(), !s.hidden);
    }
}

TEST_F(FovDetectionLineTest, LineHidesOutsideTheConesAngleWithHysteresis) {
    DetectableObject& player = target({0, 1, 5});
    DetectionLine& line = guard([](DetectionLine& l) {
        l.showType = Show::Timer;
        l.Duration = 100.0f;
        l.AngleLimitForHide = true;
    });
    frames(3);
    ASSERT_EQ(line.DetectorLines().size(), 1u);
    // Puts the target on a circle of 5 m around the guard, with 0 degrees straight ahead and
    // negative angles to the left, so the distance stays clear of the near limit.
    auto at = [&](float degrees) {
        const float rad = glm::radians(degrees);
        player.transform().setPosition({5.0f * std::sin(rad), 1.0f, 5.0f * std::cos(rad)});
        frames(1);
        return line.DetectorLines()[0]->IsHide();
    };
    // The cone reaches 40 degrees to either side. The line hides beyond that and returns only
    // somewhat inside it: 39.7 is still hidden after 40.2, while 39.4 shows it again. The last
    // call checks the other side.
    EXPECT_FALSE(at(39.9f));
    EXPECT_TRUE(at(40.2f));
    EXPECT_TRUE(at(39.7f));
    EXPECT_FALSE(at(39.4f));
    EXPECT_TRUE(at(-41.0f));
}

TEST_F(FovDetectionLineTest, WhichTargetsGetALine) {
    DetectableObject& player = target({0, 1, 5});
    DetectableObject& other = target({1, 1, 6}, "Other");
    other.lineIsEnabled = false;
    DetectionLine& line = guard();
    frames(3);
    ASSERT_EQ(line.DetectorLines().size(), 1u);  // the other refuses lines, and no second line for the player
    EXPECT_EQ(line.DetectorLines()[0]->Target(), &player);

    eng::Engine::reset();
    SetUp();
    target({0, 1, 5});
    DetectableObject& refusing = target({1, 1, 6}, "Other");
    refusing.lineIsEnabled = false;
    // With this flag the target's refusal is ignored, so the same scene as above now gives two
    // lines.
    DetectionLine& forced = guard([](DetectionLine& l) { l.ForbidRedefineByObjects = true; });
    frames(3);
    EXPECT_EQ(forced.DetectorLines().size(), 2u);

    eng::Engine::reset();
    SetUp();
    target({0, 1, 5});
    DetectableObject& item = target({1, 1, 6}, "Item");
    item.detectableType = DetectableObject::DetectableType::ItemLike;
    DetectionLine& humans = guard([](DetectionLine& l) { l.detectableType = DetectionLine::DetectableType::OnlyHumanLike; });
    // A full second leaves the item time to be noticed, so its missing line is due to the type
    // filter and not to a short run.
    frames(60);
    ASSERT_EQ(humans.DetectorLines().size(), 1u);
    EXPECT_EQ(humans.DetectorLines()[0]->Target()->object().name(), "Player");
}

TEST_F(FovDetectionLineTest, SingleReactionReplacesTheOlderLine) {
    target({0, 1, 5});
    DetectionLine& line = guard([](DetectionLine& l) { l.MultipleReaction = false; });
    frames(3);
    ASSERT_EQ(line.DetectorLines().size(), 1u);
    DetectableObject& late = target({-1, 1, 6}, "Late");
    // Half a second covers the detector's next check. The newcomer takes over the one line, and
    // the first target doesn't win it back although it is still in view.
    frames(30);
    ASSERT_EQ(line.DetectorLines().size(), 1u);
    EXPECT_EQ(line.DetectorLines()[0]->Target(), &late);
    EXPECT_EQ(lineObjects(), 1u);
}

TEST_F(FovDetectionLineTest, TargetsOwnEndAndDurationAreUsedUnlessForbidden) {
    DetectableObject& player = target({0, 1, 5});
    eng::Object& head = eng::createObject("Head");
    head.setParent(&player.object(), false);
    head.transform().setLocalPosition({0, 0.8f, 0});
    player.redefineLineViewPoint = eng::Handle<eng::Transform>(head.transform());
    // Longer than the component's own 1 s, so the timer shows which value was used: three frames
    // take off at most 0.05 s from 3 s, which leaves more than 2.9.
    player.redefineLineDuration = 3.0f;
    DetectionLine& line = guard([](DetectionLine& l) {
        l.showType = Show::Timer;
        l.Duration = 1.0f;
    });
    frames(3);
    ASSERT_EQ(line.DetectorLines().size(), 1u);
    // The player stands at 1 and the head is 0.8 above it, so the line ends at 1.8.
    EXPECT_NEAR(rendererOf(line).worldPositions()[5].y, 1.8f, 1e-4);
    EXPECT_GT(line.DetectorLines()[0]->Timer(), 2.9f);

    // The end goes before the target: the line goes too.
    eng::destroy(head);
    frames(2);
    EXPECT_TRUE(line.DetectorLines().empty());
    EXPECT_EQ(lineObjects(), 0u);
}

TEST_F(FovDetectionLineTest, RemovedLineComponentTakesItsLinesAlong) {
    target({0, 1, 5});
    DetectionLine& line = guard();
    frames(3);
    ASSERT_EQ(lineObjects(), 1u);
    // Removes the component and leaves the guard in place. Afterwards the reference is dead, so
    // the check asks the scene and not the line.
    eng::destroy(line);
    frames(2);
    EXPECT_EQ(lineObjects(), 0u);
}

TEST_F(FovDetectionLineTest, LinesRunningOutInTheSameFrameAllGo) {
    for (float x : {-1.0f, 0.0f, 1.0f}) target({x, 1, 5});
    DetectionLine& line = guard([](DetectionLine& l) {
        l.showType = Show::Timer;
        l.Duration = 0.5f;
    });
    frames(3);
    ASSERT_EQ(line.DetectorLines().size(), 3u);  // spotted together, so they end together
    // All three timers run out in one frame, so several entries leave the list during the same
    // pass. Skipping a neighbour during removal would leave a line or its object behind.
    frames(30);
    EXPECT_TRUE(line.DetectorLines().empty());
    EXPECT_EQ(lineObjects(), 0u);
    EXPECT_EQ(log->count(eng::LogLevel::Error), 0u);
}

} // namespace
