/*
 * Drives Animator through simulated frames and checks the states it enters, the events it raises
 * and the warnings it logs. The tests share a fixture whose object carries an animator running
 * kController and a Listener that writes events and IK calls into one list, in the order they
 * arrive. A typical test sets parameters or triggers, runs frames() so that transitions are taken,
 * then reads the state name or the list. Others parse further controllers, good and bad, or go
 * through the AnimationLibrary singleton.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace eng;
using nlohmann::json;

namespace {

// A screen-like controller: "Open" and "Close" triggers from any state, an opening clip that
// returns to Idle at its end, a walking layer driven by a float, and an IK layer.
const char* kController = R"({
  "name": "Screen",
  "parameters": [
    {"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"},
    {"name": "speed", "type": "float"}, {"name": "armed", "type": "bool", "default": true},
    {"name": "mode", "type": "int", "default": 2}
  ],
  "layers": [
    {"name": "Base Layer", "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Open", "length": 0.5, "events": [{"time": 0.1, "function": "Opening", "int": 7}],
         "transitions": [{"to": "Idle", "exitTime": 1}]},
        {"name": "Close", "length": 0.25, "events": [{"function": "CloseAnimationComplete"}]},
        {"name": "Walk", "length": 0.4, "loop": true, "events": [{"time": 0.2, "function": "Step"}],
         "transitions": [{"to": "Idle", "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]}]}
      ],
      "anyState": [
        {"to": "Open", "conditions": [{"parameter": "Open"}]},
        {"to": "Close", "conditions": [{"parameter": "Close"}], "canTransitionToSelf": false},
        {"to": "Walk", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.5}], "canTransitionToSelf": false}
      ]},
    {"name": "Hit Layer", "weight": 0, "ikPass": true, "states": [{"name": "None"}]}
  ]
})";

// Parses the text anew on each call. The file name passed here is the one a DataError reports,
// which the refusal test relies on.
std::shared_ptr<const AnimatorController> controller(const char* text = kController) {
    return AnimatorController::fromJson(json::parse(text), "controllers.json");
}

// Hears animation events and the IK pass.
class Listener : public Component, public AnimationEventReceiver, public AnimatorIKHandler {
public:
    // Events and IK calls share this list, so their relative order can be compared too.
    std::vector<std::string> heard;
    // Returning false tells the animator that nobody took the event; "Unheard" uses this to
    // provoke the missing-receiver warning. A non-zero int parameter is appended, so the Open
    // clip's event reads "Opening:7" while Step stays "Step".
    bool onAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName == "Unheard") return false;
        heard.push_back(e.functionName + (e.intParameter ? ":" + std::to_string(e.intParameter) : ""));
        return true;
    }
    void onAnimatorIK(int layer) override { heard.push_back("IK" + std::to_string(layer)); }
};

class AnimatorTest : public spytest::EngineTest {
protected:
    // The listener must sit on the animator's own object to hear its events. It is a component as
    // well, so instantiating that object gives the copy a listener with its own list.
    void SetUp() override {
        EngineTest::SetUp();
        Object& o = createObject("Screen");
        animator = &o.addComponent<Animator>();
        animator->setController(controller());
        listener = &o.addComponent<Listener>();
    }
    // The Hit Layer has its IK pass on and adds "IK1" entries as frames run, so tests that compare
    // only events filter by the "IK" prefix. An event whose name began with IK would be dropped as
    // well.
    std::vector<std::string> heardExceptIK() const {
        std::vector<std::string> out;
        for (const auto& h : listener->heard)
            if (h.rfind("IK", 0) != 0) out.push_back(h);
        return out;
    }
    Animator* animator = nullptr;
    Listener* listener = nullptr;
};

// The 32-bit checksum is read as a signed int, so large values turn negative: "123456789" gives
// 0xCBF43926, which is 3421780262 unsigned and 3421780262 - 4294967296 = -873187034 here.
TEST_F(AnimatorTest, NamesHashWithCrc32) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0}, {"a", -390611389}, {"123456789", -873187034}, {"Open", 71445658}, {"Close", -759124288}};
    for (const auto& [name, hash] : cases) EXPECT_EQ(Animator::stringToHash(name), hash) << name;
}

// Parameters can be addressed by name or by the name's hash, and both reach the same value. A
// layer name that does not exist gives index -1.
TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndReadBack) {
    EXPECT_TRUE(animator->getBool("armed"));
    EXPECT_EQ(animator->getInteger(stringToHash("mode")), 2);
    animator->setFloat("speed", 0.3f);
    animator->setInteger("mode", -4);
    EXPECT_FLOAT_EQ(animator->getFloat(stringToHash("speed")), 0.3f);
    EXPECT_EQ(animator->getInteger("mode"), -4);
    EXPECT_EQ(animator->getLayerIndex("Hit Layer"), 1);
    EXPECT_EQ(animator->getLayerIndex("Attack Layer"), -1);
}

// Setting a trigger changes no state by itself; the next frame takes the transition and uses the
// trigger up. Open may be entered again from itself, so a trigger left set would restart the clip
// and raise Opening a second time.
TEST_F(AnimatorTest, ATriggerIsHeldUntilATransitionUsesItThenConsumedOnce) {
    animator->setTrigger("Open");
    animator->setTrigger("Open");  // set twice before use: still one transition
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    frames(1);
    EXPECT_EQ(animator->currentStateName(0), "Open");
    // Opening played into Idle after its 0.5 s; the trigger did not fire it again.
    frames(40);
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    EXPECT_EQ(heardExceptIK(), (std::vector<std::string>{"Opening:7"}));
    animator->setTrigger("Open");
    // A reset before the next frame withdraws a trigger that no transition has used yet, so Idle
    // stays.
    animator->resetTrigger("Open");
    frames(1);
    EXPECT_EQ(animator->currentStateName(0), "Idle");
}

// The Close clip's event gives no time and therefore falls at the clip's end, 0.25 s. The frame
// that enters the state also advances it, so five steps of 0.05 s reach the event at index 4.
TEST_F(AnimatorTest, TheCloseClipRaisesItsEndEventOnceAtItsLength) {
    animator->setTrigger("Close");
    const float dt = 0.05f;
    int frameOfEvent = -1;
    for (int i = 0; i < 20; ++i) {
        frames(1, dt);
        if (frameOfEvent < 0 && !heardExceptIK().empty()) frameOfEvent = i;
    }
    // Entered in the first frame at time 0; 0.25 s of clip is reached in the fifth.
    EXPECT_EQ(frameOfEvent, 4);
    EXPECT_EQ(heardExceptIK(), (std::vector<std::string>{"CloseAnimationComplete"}));
    const AnimatorStateInfo info = animator->getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.isName("Close"));
    EXPECT_FLOAT_EQ(info.length, 0.25f);
    // The clip does not loop and Close has no way out, so the state stays current while its
    // normalized time runs past 1; the event is still raised just once.
    EXPECT_GT(info.normalizedTime, 1.0f);
}

// The thresholds leave a gap: Walk is entered above 0.5 and left below 0.1, so a speed between the
// two would keep the current state.
TEST_F(AnimatorTest, TransitionsFollowFloatConditionsAndLoopingEventsRepeat) {
    animator->setFloat("speed", 1.0f);
    frames(1, 0.1f);
    EXPECT_EQ(animator->currentStateName(0), "Walk");
    frames(9, 0.1f);  // 1 s of walking in 0.4 s loops: steps at 0.2, 0.6 and 1.0
    EXPECT_EQ(heardExceptIK(), (std::vector<std::string>{"Step", "Step", "Step"}));
    animator->setFloat("speed", 0.0f);
    frames(1, 0.1f);
    EXPECT_EQ(animator->currentStateName(0), "Idle");
}

// One frame of 0.2 s enters Open and passes its event at 0.1 s, so Opening is heard in the
// entering frame. Only layer 1 asks for an IK pass, and it gets its call although its weight is 0.
TEST_F(AnimatorTest, EventsComeBeforeTheIKPassOfEachIKLayerAndWeightlessLayersStaySilent) {
    animator->setTrigger("Open");
    frames(1, 0.2f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Opening:7", "IK1"}));
    animator->setLayerWeight(1, 0.5f);
    animator->setLayerWeight(0, 0.1f);  // the base layer keeps weight 1
    EXPECT_FLOAT_EQ(animator->getLayerWeight(1), 0.5f);
    EXPECT_FLOAT_EQ(animator->getLayerWeight(0), 1.0f);
}

// Four different mistakes are repeated three times, yet four warnings are expected, not twelve.
// Each bad call is ignored and the run goes on; reading the unknown bool gives false and adds no
// fifth warning.
TEST_F(AnimatorTest, UnknownNamesAndWrongTypesWarnOncePerAnimator) {
    for (int i = 0; i < 3; ++i) {
        animator->setBool("nope", true);
        animator->setFloat("armed", 1.0f);
        animator->setLayerWeight(7, 1.0f);
        animator->play("Nowhere");
    }
    EXPECT_FALSE(animator->getBool("nope"));
    EXPECT_EQ(log->count(LogLevel::Warning), 4u);
    EXPECT_EQ(log->count(LogLevel::Warning, "parameter 'nope' does not exist"), 1u);
    EXPECT_EQ(log->count(LogLevel::Warning, "'armed' is not a float"), 1u);
    EXPECT_EQ(log->count(LogLevel::Warning, "layer index 7"), 1u);
    EXPECT_EQ(log->count(LogLevel::Warning, "state 'Nowhere'"), 1u);
}

// play() changes the state within the call, without waiting for a frame as triggers do. The 0.1 s
// loop then passes its event again and again over five frames, but the missing receiver is
// reported once.
TEST_F(AnimatorTest, PlaySwitchesAtOnceAndAnEventWithoutReceiverWarnsOnce) {
    const char* text = R"({"name": "Lonely", "layers": [{"name": "Base", "states": [
        {"name": "A"}, {"name": "B", "length": 0.1, "loop": true, "events": [{"time": 0, "function": "Unheard"}]}]}]})";
    animator->setController(controller(text));
    animator->play("B");
    EXPECT_EQ(animator->currentStateName(0), "B");
    frames(5, 0.1f);
    EXPECT_EQ(log->count(LogLevel::Warning, "'Unheard' has no receiver"), 1u);
}

// A copy shares the controller but not the running state: the original has speed 1, while the copy
// starts in Idle with speed back at 0.
TEST_F(AnimatorTest, ACopyStartsFreshOnTheSameControllerAndAdvancesByGameTime) {
    animator->setFloat("speed", 1.0f);
    frames(1);
    Object& copy = instantiate(animator->object());
    auto* copied = copy.getComponent<Animator>();
    EXPECT_EQ(copied->controller(), animator->controller());
    EXPECT_EQ(copied->currentStateName(0), "Idle");
    EXPECT_FLOAT_EQ(copied->getFloat("speed"), 0.0f);
    // Stopped game time: the trigger still switches state, but the clip does not play on.
    Time::setTimeScale(0.0f);
    // With the time scale at 0, frames still evaluate transitions but add no clip time, so Close
    // is entered and its normalized time stays exactly 0. Its end event comes only after time runs
    // again.
    copied->setTrigger("Close");
    frames(30);
    EXPECT_EQ(copied->currentStateName(0), "Close");
    EXPECT_EQ(copied->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    Time::setTimeScale(1.0f);
    frames(30);
    const auto& heard = copy.getComponent<Listener>()->heard;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "CloseAnimationComplete"), 1);
}

// Each case breaks one rule, and the error must carry the path to the exact entry, with list
// positions counted from 0. For instance, an event at 0.6 s in a 0.5 s clip is reported at
// layers[0].states[0].events[0].time.
TEST_F(AnimatorTest, ControllersRefuseBadRecordsNamingTheField) {
    struct Case {
        const char* name;
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {"Close without its event", R"({"name": "S", "layers": [{"name": "L", "states": [
            {"name": "Close", "length": 0.5}]}]})", "layers[0].states[0]"},
        {"unknown destination", R"({"name": "S", "layers": [{"name": "L", "states": [
            {"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})", "layers[0].states[0].transitions[0].to"},
        {"unknown parameter", R"({"name": "S", "layers": [{"name": "L", "anyState": [
            {"to": "A", "conditions": [{"parameter": "x"}]}], "states": [{"name": "A"}]}]})",
         "layers[0].anyState[0].conditions[0].parameter"},
        {"mode that does not fit", R"({"name": "S", "parameters": [{"name": "f", "type": "float"}], "layers": [
            {"name": "L", "anyState": [{"to": "A", "conditions": [{"parameter": "f", "mode": "if"}]}],
             "states": [{"name": "A"}]}]})", "layers[0].anyState[0].conditions[0].mode"},
        {"event past the clip", R"({"name": "S", "layers": [{"name": "L", "states": [
            {"name": "A", "length": 0.5, "events": [{"time": 0.6, "function": "f"}]}]}]})",
         "layers[0].states[0].events[0].time"},
        {"zero length", R"({"name": "S", "layers": [{"name": "L", "states": [{"name": "A", "length": 0}]}]})",
         "layers[0].states[0].length"},
        {"no layers", R"({"name": "S", "layers": []})", "layers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            controller(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "controllers.json");
            EXPECT_EQ(e.record(), "S");
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

// A bare Close state is given a 0.25 s clip with the completion event at its end. A Close state
// that states its own length but lacks that event is refused instead, as the case table above
// shows.
TEST_F(AnimatorTest, ACloseStateWithoutAClipClosesAfterAQuarterSecond) {
    auto c = controller(R"({"name": "S", "layers": [{"name": "L", "states": [{"name": "Idle"}, {"name": "Close"}]}]})");
    const AnimationClip& clip = *c->layers[0].states[1].clip;
    EXPECT_FLOAT_EQ(clip.length, 0.25f);
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].functionName, "CloseAnimationComplete");
    EXPECT_FLOAT_EQ(clip.events[0].time, 0.25f);
}

// The Close state here names a clip from the library instead of describing one inline, so the
// clip's 0.4 s length and end event come from clips.json.
TEST_F(AnimatorTest, TheLibraryResolvesNamedClipsAndControllers) {
    AnimationLibrary& lib = AnimationLibrary::instance();
    lib.loadClips(json::parse(R"({"clips": [{"name": "ScreenClose", "length": 0.4,
        "events": [{"function": "CloseAnimationComplete"}]}]})"), "clips.json");
    lib.loadControllers(json::parse(R"({"controllers": [{"name": "Named", "parameters": [{"name": "Close", "type": "trigger"}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Close", "clip": "ScreenClose"}],
        "anyState": [{"to": "Close", "conditions": [{"parameter": "Close"}]}]}]}]})"), "controllers.json");
    // ScreenClose is already taken by clips.json, so a second file bringing the same name is
    // refused.
    EXPECT_THROW(lib.loadClips(json::parse(R"({"clips": [{"name": "ScreenClose"}]})"), "more.json"), DataError);

    // An animator names its controller as designer data does; the name resolves on first use.
    Object& o = createObject("Named");
    auto& a = o.addComponent<Animator>();
    auto& l = o.addComponent<Listener>();
    a.setController(lib.controller("Named"));
    a.setTrigger("Close");
    frames(30);
    EXPECT_EQ(l.heard, (std::vector<std::string>{"CloseAnimationComplete"}));
}

} // namespace
