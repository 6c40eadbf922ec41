// The kill-cam on its default rig: stepped slow motion and its restore, the physics step, the
// cameras, walls between camera and subject, the pacing of kills and the waits on its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/data/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Tasks.h"
#include "game/level/CinematicController.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelLayers.h"
#include "LevelFloorObjectsFixtures.h"
#include "engine/render/LineRenderers.h"
#include "support/EngineTest.h"

using namespace game;
using Anim = CinematicController::AnimType;

namespace {

// Being a component gives the host a life token for the handle made in SetUp. Calls are kept in
// order, so a test can check the first, second and last of them.
class RecordingHost : public eng::Component, public ICinematicHost {
public:
    // Read through IsTutor, so a test can flip it between two kills without building a new host.
    bool tutor = false;
    std::vector<std::string> calls;
    bool IsTutor() const override { return tutor; }
    void ShowGameUI(bool show) override { calls.push_back(show ? "ui on" : "ui off"); }
    // The float is dropped; only the key and its place in the order are recorded.
    void StartSnapshot(const std::string& key, float) override { calls.push_back("start " + key); }
    void StopSnapshot(const std::string& key) override { calls.push_back("stop " + key); }
};

class KillCamTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the kill-cam's random choices repeat from run to run. Tests that want
        // particular shots seed again just before Run.
        eng::Random::instance().initState(7);
        LevelAssets::Load();
        auto& main = eng::createObject("GameCamera");
        // The tagged camera exists before the kill-cam is instantiated. The first test expects the
        // kill-cam to hold it as defaultCamera although nothing here assigns it.
        main.setTag(eng::Camera::kMainCameraTag);
        gameCamera = &main.addComponent<eng::Camera>();
        cam = &eng::instantiate(*eng::Assets::instance().findTemplate<CinematicController>("KillCam"));
        host = &eng::createObject("Host").addComponent<RecordingHost>();
        // The handle is typed on the interface while the lifetime belongs to the component, so the
        // token comes from the component itself.
        cam->host = eng::Handle<ICinematicHost>(host, host->lifeToken());
    }
    // Runs until the kill-cam is idle and the time scale is back, at most `seconds`.
    void runOut(float seconds = 12.0f) {
        // Both conditions are needed: after End the kill-cam is idle at once while the time scale
        // is still climbing. The bound counts nominal 1/60 s frames rather than game time, so slow
        // motion can't stretch it: 12 s is about 720 frames.
        for (float t = 0; t < seconds && (cam->isActive() || eng::Time::timeScale() != 1.0f); t += 1.0f / 60.0f) frames(1);
    }
    // Reaches the object through the kill-cam's own handle, so use it only while the cinematic
    // camera is alive.
    eng::Object& cinematicCameraObject() { return cam->cameraCinematic->object(); }

    eng::Camera* gameCamera = nullptr;
    CinematicController* cam = nullptr;
    RecordingHost* host = nullptr;
};

} // namespace

TEST_F(KillCamTest, SlowsTimeInStepsAndPutsEverythingBack) {
    EXPECT_FALSE(cinematicCameraObject().activeSelf());
    ASSERT_EQ(cam->defaultCamera.get(), gameCamera);
    // Eight seeds cover a spread of random shots, and their parity feeds the fifth argument of
    // Run, so both of its values occur.
    for (int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        eng::Random::instance().initState(seed);
        auto run = cam->Run({0, 0, 0}, {3, 0, 2}, Anim::Default, true, seed % 2 == 0, false);
        ASSERT_TRUE(cam->isActive());
        // Checked before any frame has passed: Run itself switches the physics step and the
        // cameras.
        EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), CinematicController::kCinematicFixedStep);
        EXPECT_TRUE(cinematicCameraObject().activeSelf());
        EXPECT_FALSE(gameCamera->object().activeSelf());
        float lowest = 1.0f;
        std::vector<float> steps;
        // At most 600 frames, so a shot that never ends shows up in the checks below instead of
        // hanging the loop.
        for (int i = 0; i < 60 * 10 && cam->isActive(); ++i) {
            frames(1);
            lowest = std::min(lowest, eng::Time::timeScale());
            // Only changes are stored: scales of 0.4, 0.4, 1.0 would leave {0.4, 1.0}. Two entries
            // therefore mean that the scale moved at least once during the shot.
            if (steps.empty() || steps.back() != eng::Time::timeScale()) steps.push_back(eng::Time::timeScale());
        }
        EXPECT_TRUE(run.done());
        EXPECT_FALSE(cam->isActive());
        EXPECT_LE(lowest, 0.45f);
        EXPECT_GE(steps.size(), 2u);
        // The shot can be over before the time scale is back, so the restored state is checked
        // only after this extra wait.
        runOut();
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
        EXPECT_FALSE(cinematicCameraObject().activeSelf());
        EXPECT_TRUE(gameCamera->object().activeSelf());
        EXPECT_EQ(cam->proccessRunning, nullptr);
    }
    // The list has grown over all eight runs: the first two entries belong to the first run and
    // the last entry to the eighth.
    EXPECT_EQ(host->calls.front(), "start GameSlowMo");
    EXPECT_EQ(host->calls[1], "ui off");
    EXPECT_EQ(host->calls.back(), "ui on");
}

TEST_F(KillCamTest, EndReturnsTheTimeScaleOverAThirdOfASecond) {
    // The last argument picks the variant that stays active until End is called.
    auto run = cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, true, false, true);
    frames(60 * 8);
    // The floor-complete variant never ends by itself.
    EXPECT_TRUE(cam->isActive());
    // The task is finished although the kill-cam is still active, so done() doesn't tell whether
    // the cinematic is over; isActive() does.
    EXPECT_TRUE(run.done());
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), CinematicController::kCinematicFixedStep);
    // This variant leaves the slow-motion snapshot alone, unlike the ordinary shot, whose first
    // host call starts it.
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "start GameSlowMo"), 0);
    const float slow = eng::Time::timeScale();
    ASSERT_LT(slow, 1.0f);
    cam->End();
    EXPECT_FALSE(cam->isActive());
    // End puts the physics step back within the call, while the time scale takes several frames to
    // follow.
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
    // Caught on the way up: the scale has to lie strictly between its slow value and 1, which a
    // restore in one jump would fail.
    frames(9);  // 0.15 s
    EXPECT_GT(eng::Time::timeScale(), slow);
    EXPECT_LT(eng::Time::timeScale(), 1.0f);
    // 19 frames after End, about 0.317 s, the scale must be exactly 1 again.
    frames(10);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(KillCamTest, KillsArePacedAndNeverOverlap) {
    // Within the first 10 s only key kills play.
    (void)cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, false, false, false);
    EXPECT_FALSE(cam->isActive());
    // 11 s of frames carries the clock past the opening 10 s, so the same plain kill that was just
    // refused now plays.
    frames(60 * 11);
    (void)cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, false, false, false);
    EXPECT_TRUE(cam->isActive());
    // isActive() would be true whether or not the next Run was accepted. An unchanged start time
    // is what shows that even a key kill can't replace a running one.
    const float started = cam->lastCinemaTime;
    (void)cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, true, false, false);
    EXPECT_EQ(cam->lastCinemaTime, started);
    runOut();
    (void)cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, false, false, false);
    EXPECT_FALSE(cam->isActive()) << "a plain kill within 10 s of the last";
    (void)cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, true, false, false);
    EXPECT_TRUE(cam->isActive()) << "a key kill plays at any time";
    runOut();
    host->tutor = true;
    // Another 11 s rules out the pacing between kills, which leaves the tutorial flag as the
    // reason for the refusal below.
    frames(60 * 11);
    (void)cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, false, false, false);
    EXPECT_FALSE(cam->isActive()) << "the tutorial plays key kills only";
}

TEST_F(KillCamTest, CameraStaysOutOfACeilingBetweenItAndTheSubject) {
    // A slab just below the rig's camera height: without the cast the camera would sit inside it.
    auto& slab = eng::createObject("Slab");
    // The wall layer has to be in the kill-cam's mask for the slab to count as an obstacle; the
    // ASSERT below confirms it.
    slab.setLayer(LevelLayers::kWalls);
    auto& box = slab.addComponent<eng::BoxCollider>();
    box.setCenter({0, 3.0f, 0});
    // Centred at y = 3 and 1 high, the slab fills y from 2.5 to 3.5. At 60 by 60 it reaches 30 to
    // each side of the origin.
    box.setSize({60, 1, 60});
    const auto mask = cam->cameraLayerMask;
    // Probes the middle of the slab first. If the mask missed it, the overlap checks in the loop
    // would pass wherever the camera stood.
    ASSERT_TRUE(eng::Physics::checkSphere({0, 3.0f, 0}, 0.1f, mask));
    for (int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(seed);
        eng::Random::instance().initState(seed);
        (void)cam->Run({0, 0, 0}, {2, 0, -3}, Anim::Default, true, false, false);
        ASSERT_TRUE(cam->isActive());
        const glm::vec3 at = cam->cameraCinematic->transform().position();
        EXPECT_FALSE(eng::Physics::checkSphere(at, 0.1f, mask)) << at.y;
        // A camera above the slab would also be free of overlap, so its height is held under the
        // slab's lower face at 2.5.
        EXPECT_LT(at.y, 2.5f);
        // Each seed needs an idle kill-cam and a time scale of 1 before the next Run, which would
        // otherwise be turned away as overlapping.
        cam->End();
        runOut();
    }
}

TEST_F(KillCamTest, AFailingShotStillRestoresSlowMotion) {
    eng::Random::instance().initState(3);
    auto run = cam->Run({0, 0, 0}, {0, 0, -5}, Anim::Default, true, false, false);
    ASSERT_TRUE(cam->isActive());
    // Slow motion must be under way before the target goes, or the restore checked below would
    // prove nothing.
    frames(3);
    ASSERT_LT(eng::Time::timeScale(), 1.0f);
    // The rig loses its target: the next aim fails.
    eng::destroyImmediate(cam->cameraTarget->object());
    runOut();
    // The failure has to reach both the task, as a fault, and the log, while the cleanup below
    // still happens.
    ASSERT_TRUE(run.faulted());
    EXPECT_TRUE(log->contains("MissingReference"));
    EXPECT_FALSE(cam->isActive());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
    EXPECT_TRUE(gameCamera->object().activeSelf());
    EXPECT_FALSE(cinematicCameraObject().activeSelf());
    EXPECT_EQ(cam->proccessRunning, nullptr);
}

TEST_F(KillCamTest, AFailingNeverEndingShotKeepsItsSlowMotion) {
    // Destroyed before Run, so the shot fails within its first two frames. The cameras can't be
    // checked afterwards through the helper, which needs this one.
    eng::destroyImmediate(cam->cameraCinematic->object());
    auto run = cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, true, false, true);
    frames(2);
    EXPECT_TRUE(run.faulted());
    // Unlike an ordinary shot, a fault here doesn't end the cinematic. Whoever started it still
    // has to call End, which puts the physics step back.
    EXPECT_TRUE(cam->isActive());
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), CinematicController::kCinematicFixedStep);
    cam->End();
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(KillCamTest, WaitsOnTheEndOfACinematic) {
    int ran = 0;
    // One entry for each callback: false comes at once while a cinematic is running, true after it
    // has ended and the delay has passed.
    std::vector<bool> waits;
    (void)CinematicController::RunAfterCinematic([&] { ++ran; }, 5.0f);
    (void)CinematicController::WaitForCinematicEnd([&](bool end) { waits.push_back(end); }, 0.2f);
    // With no cinematic the two differ: RunAfterCinematic calls back inside the call, whereas
    // WaitForCinematicEnd doesn't call back at all.
    EXPECT_EQ(ran, 1) << "no cinematic: at once, delay ignored";
    EXPECT_TRUE(waits.empty());

    (void)cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, true, false, true);
    (void)CinematicController::RunAfterCinematic([&] { ++ran; }, 0.5f);
    (void)CinematicController::WaitForCinematicEnd([&](bool end) { waits.push_back(end); }, 0.2f);
    EXPECT_EQ(waits, std::vector<bool>{false});
    frames(60);
    // A full second has passed, twice the 0.5 s delay, so the delay counts from the end of the
    // cinematic and not from the request.
    EXPECT_EQ(ran, 1);
    cam->End();
    // 20 frames are 0.333 s: enough for 0.05 + 0.2 = 0.25 s, too few for 0.05 + 0.5 = 0.55 s. The
    // 30 frames further down bring it to 0.833 s, past both.
    frames(20);  // the 50 ms poll, then 0.2 s
    EXPECT_EQ(waits, (std::vector<bool>{false, true}));
    EXPECT_EQ(ran, 1);
    frames(30);
    EXPECT_EQ(ran, 2);
}

TEST_F(KillCamTest, DestroyedMidShotLeavesNoSlowMotion) {
    (void)cam->Run({0, 0, 0}, {0, 0, 1}, Anim::Default, true, false, false);
    frames(5);
    // Nothing calls End here, so the restore has to come from the kill-cam's own teardown.
    eng::destroy(cam->object());
    frames(2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
}

using KillCamOnFieldTest = leveltest::FloorObjectsTest;

TEST_F(KillCamOnFieldTest, HidesTheFieldsUnitHighlightsWhileItRuns) {
    plate(-10, -10, 10, 10);
    auto& main = eng::createObject("GameCamera");
    main.setTag(eng::Camera::kMainCameraTag);
    main.addComponent<eng::Camera>();
    auto& cam = eng::instantiate(*eng::Assets::instance().findTemplate<CinematicController>("KillCam"));
    std::vector<eng::Outline*> outlines;
    // The sign of x picks the side: the unit at -2 is the player, the one at 2 a guard, so
    // outlines of both sides are covered.
    for (float x : {-2.0f, 2.0f}) {
        Unit& u = unit(x < 0, {x, 0, 0});
        auto& outline = u.object().addComponent<eng::Outline>();
        u.outline = eng::Handle<eng::Outline>(outline);
        outlines.push_back(&outline);
    }
    frames(1);
    (void)cam.Run({-2, 0, 0}, {2, 0, 0}, Anim::Default, true, false, false);
    // Checked with no frame after Run, so the outlines have to go off within the call.
    for (auto* o : outlines) EXPECT_FALSE(o->enabled());
    for (int i = 0; i < 60 * 10 && cam.isActive(); ++i) frames(1);
    // Fatal, because the outlines come back only when the shot is over; checking them during it
    // would mislead.
    ASSERT_FALSE(cam.isActive());
    for (auto* o : outlines) EXPECT_TRUE(o->enabled());
}
