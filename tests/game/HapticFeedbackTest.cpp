/*
 * Triggers haptic types directly and through played sounds, and checks which constants reach the
 * simulated phone. Each platform keeps a list of what it was asked to do, and the tests compare
 * those lists with the expected constants. A pulse gets through only if the vibrate option is on,
 * a feedback instance exists and the current platform has a bridge that can play it; each of these
 * conditions is taken away in turn.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "game/core/GameBase.h"
#include "game/services/haptics/HapticFeedback.h"
#include "tests/game/AudioFixtures.h"

namespace {

using game::HapticFeedback;
using game::HapticFeedbackType;
using H = game::AudioHitExtras::HapticType;

// Starts each test on Android with one feedback component, which is the current instance until
// another is created.
class HapticFeedbackTest : public spytest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        eng::Haptics::instance().setPlatform(eng::HapticPlatform::Android);
        feedback = &MakeFeedback("haptics");
    }

    // A feedback component whose bridges sit on its own object, wired as designer data does.
    static HapticFeedback& MakeFeedback(const std::string& name) {
        eng::Object& o = eng::createObject(name);
        o.addComponent<game::AndroidHapticFeedback>();
        o.addComponent<game::iOSHapticFeedback>();
        auto& f = o.addComponent<HapticFeedback>();
        // The resolver returns this object for whatever name it is asked, so both "#self"
        // references below lead to the bridges just added. They have to be on the object before
        // the fields are read.
        eng::ReadContext ctx{"test", name, [&o](std::string_view) { return &o; }};
        eng::ComponentRegistry::find("HapticFeedback")
            ->readFields(f, nlohmann::json{{"androidHaptic", "#self"}, {"iOSHaptic", "#self"}}, ctx);
        return f;
    }
    // The list grows with each pulse, so a test that wants only the latest one must clear it
    // first.
    static const std::vector<int32_t>& Android() { return eng::Haptics::instance().android().performed; }
    static const std::vector<int32_t>& IOS() { return eng::Haptics::instance().ios().triggered; }

    HapticFeedback* feedback = nullptr;
};

// Android has one constant, 1, for light impact, success, warning and failure, while iOS tells all
// six types apart.
TEST_F(HapticFeedbackTest, EachTypeGivesItsPhoneConstant) {
    struct Case {
        HapticFeedbackType type;
        int32_t android;  // LONG_PRESS 0, VIRTUAL_KEY 1, KEYBOARD_TAP 3
        int32_t ios;
    };
    const Case cases[] = {{HapticFeedbackType::ImpactLight, 1, 1}, {HapticFeedbackType::ImpactMedium, 0, 2},
                          {HapticFeedbackType::ImpactHeavy, 3, 3}, {HapticFeedbackType::Success, 1, 4},
                          {HapticFeedbackType::Warning, 1, 5},     {HapticFeedbackType::Failure, 1, 6}};
    for (const Case& c : cases) {
        eng::Haptics::instance().android().performed.clear();
        feedback->Trigger(c.type);
        EXPECT_EQ(Android(), std::vector<int32_t>{c.android}) << static_cast<int>(c.type);
        EXPECT_EQ(HapticFeedback::GetIOSFeedbackType(c.type), c.ios);
    }
    // A value outside the enum falls back to 1, the same as a light impact.
    EXPECT_EQ(HapticFeedback::GetIOSFeedbackType(static_cast<HapticFeedbackType>(9)), 1);
}

TEST_F(HapticFeedbackTest, TheVibrateOptionOffStopsEveryPulse) {
    // Without an application root the stored option decides.
    eng::Settings::instance().setInt("OptionVibrate", 0);
    feedback->Trigger(HapticFeedbackType::ImpactHeavy);
    EXPECT_TRUE(Android().empty());
    eng::Settings::instance().deleteKey("OptionVibrate");
    feedback->Trigger(HapticFeedbackType::ImpactHeavy);  // the default is on
    EXPECT_EQ(Android().size(), 1u);

    auto& root = eng::createObject("root").addComponent<game::GameBase>();
    // With a root present, its option decides. Both the direct trigger and the sound are held
    // back, so the size stays at the one pulse from before.
    root.Settings().vibratePrefs.SetValue(false);
    feedback->Trigger(HapticFeedbackType::ImpactHeavy);
    game::AudioSourcesManager::Play(Sound("hit", {"a"}, 0.0f, H::ImpactHeavy));
    EXPECT_EQ(Android().size(), 1u);
}

TEST_F(HapticFeedbackTest, OnlyThePlatformsOwnBridgeIsCalled) {
    // The same trigger is sent three times: the desktop has no bridge, the unsupported phone
    // ignores it, and only the third, on a supported phone, leaves a 4.
    eng::Haptics::instance().setPlatform(eng::HapticPlatform::Desktop);
    feedback->Trigger(HapticFeedbackType::Success);
    eng::Haptics::instance().setPlatform(eng::HapticPlatform::IOS);
    feedback->Trigger(HapticFeedbackType::Success);  // not supported: nothing
    eng::Haptics::instance().ios().supported = true;
    feedback->Trigger(HapticFeedbackType::Success);
    EXPECT_TRUE(Android().empty());
    EXPECT_EQ(IOS(), std::vector<int32_t>{4});
}

TEST_F(HapticFeedbackTest, SoundsCarryTheirHapticOnEveryPlay) {
    frames(60);
    // Each link value plays the sound twice with no frame between, so two values give the four
    // pulses expected below. The repeat at once must not swallow the second pulse, and the two
    // quiet sounds add nothing.
    for (float pitchLink : {0.0f, 0.3f}) {
        const game::AudioHitInfo hit = Sound("hit", {"short"}, pitchLink, H::ImpactHeavy);
        game::AudioSourcesManager::Play(hit);
        game::AudioSourcesManager::Play(hit);
    }
    game::AudioSourcesManager::Play(Sound("quiet", {"short"}, 0.3f, H::None));
    game::AudioSourcesManager::Play(Sound("quiet", {"short"}));
    EXPECT_EQ(Android(), (std::vector<int32_t>{3, 3, 3, 3}));
}

TEST_F(HapticFeedbackTest, TheInstanceIsTheLastCreatedAndNoneOnceDestroyed) {
    HapticFeedback& second = MakeFeedback("second");
    EXPECT_EQ(HapticFeedback::Instance(), &second);
    eng::destroyImmediate(second.object());
    // The first component from the set-up is still alive, yet the instance does not go back to it:
    // destroying the current one leaves none.
    EXPECT_EQ(HapticFeedback::Instance(), nullptr);
    game::AudioSourcesManager::Play(Sound("hit", {"a"}, 0.0f, H::Warning));  // no instance: no pulse, no fault
    EXPECT_TRUE(Android().empty());
}

} // namespace
