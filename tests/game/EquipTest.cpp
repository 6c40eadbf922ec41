// The equipment and avatar library: turning toward a look direction, measured speeds, the weapon
// rig's attack triggers, hands on the rig, the equipment list, the charge indicator, the lagging
// follower and pooled effects.
#include <nlohmann/json.hpp>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/core/ElementManager.h"
#include "game/core/SimplePooling.h"
#include "game/equip/CastIndicator.h"
#include "game/equip/EffectBase.h"
#include "game/equip/EquipmentAvatar.h"
#include "game/equip/FollowYTarget.h"
#include "game/equip/UnitAvatar.h"
#include "game/equip/UnitInventoryAbility.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Four triggers lead from any state to their own state, so a test can read the state name to see
// which one fired. The other parameters have no transition and exist to be written and read back.
// The layer's ikPass is what the hands test depends on.
const char* kRig = R"({
  "name": "Rig",
  "parameters": [
    {"name": "attack", "type": "trigger"}, {"name": "hardattack", "type": "trigger"},
    {"name": "stop_attack", "type": "trigger"}, {"name": "attack_speed", "type": "float", "default": 1},
    {"name": "random", "type": "int"}, {"name": "relative_speed_x", "type": "float"},
    {"name": "relative_speed_z", "type": "float"}, {"name": "dash", "type": "trigger"},
    {"name": "falled", "type": "bool"}, {"name": "death", "type": "bool"}, {"name": "hit", "type": "trigger"},
    {"name": "hit_backward", "type": "bool"}
  ],
  "layers": [{"name": "Base Layer", "ikPass": true, "states": [
      {"name": "Idle", "loop": true}, {"name": "Attack", "loop": true}, {"name": "HardAttack", "loop": true},
      {"name": "Stop", "loop": true}, {"name": "Hit", "loop": true}],
    "anyState": [{"to": "Attack", "conditions": [{"parameter": "attack"}]},
                 {"to": "HardAttack", "conditions": [{"parameter": "hardattack"}]},
                 {"to": "Stop", "conditions": [{"parameter": "stop_attack"}]},
                 {"to": "Hit", "conditions": [{"parameter": "hit"}]}]}]
})";

class EquipTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the random attack picks the same on every run.
        eng::Random::instance().initState(7);
    }
    eng::Animator& rigAnimator(eng::Object& o) {
        auto& a = o.addComponent<eng::Animator>();
        a.setController(eng::AnimatorController::fromJson(nlohmann::json::parse(kRig), "rig.json"));
        return a;
    }
    // A character with its animator on a child (with the IK link) and a rig with two hand handles.
    struct Character {
        UnitAvatar* avatar;
        eng::Animator* animator;
        EquipmentAvatar* rig;
        AnimatorIKLink* link;
    };
    // Builds the whole hero and returns plain pointers into scene objects, which own nothing and
    // are good only as long as those objects live.
    Character character() {
        eng::Object& root = eng::createObject("Hero");
        // The root stays inactive while its parts are wired, so the avatar starts up at
        // setActive(true) below with its animator, link and default equipment in place.
        root.setActive(false);
        eng::Object& model = eng::createObject("Model");
        model.setParent(&root, false);
        eng::Animator& animator = rigAnimator(model);
        auto& link = model.addComponent<AnimatorIKLink>();
        eng::Object& weapon = eng::createObject("Sword");
        weapon.setParent(&root, false);
        auto& rig = weapon.addComponent<EquipmentAvatar>();
        rig.animator = eng::Handle<eng::Animator>(animator);
        // The sign of x decides which connector a handle becomes: 0.3 goes to the right hand, -0.3
        // to the left.
        for (auto [name, x] : {std::pair{"Right", 0.3f}, std::pair{"Left", -0.3f}}) {
            eng::Object& handle = eng::createObject(name);
            handle.setParent(&weapon, false);
            handle.transform().setLocalPosition({x, 1.0f, 0.4f});
            (x > 0 ? rig.handConnectorRight : rig.handConnectorLeft) = eng::Handle<eng::Transform>(handle.transform());
        }
        // Differs from the right hand's full weight, so the hands test can tell the two apart.
        rig.handConnectorLeftPower = 0.5f;
        auto& avatar = root.addComponent<UnitAvatar>();
        avatar.defaultEquipment = eng::Handle<EquipmentAvatar>(rig);
        root.setActive(true);
        return {&avatar, &animator, &rig, &link};
    }
};

TEST_F(EquipTest, AvatarTurnsTowardTheFlattenedLookDirection) {
    Character c = character();
    eng::Transform& t = c.avatar->transform();
    // Flattened, this is +x, 90 degrees from the starting direction.
    c.avatar->SetLookDirectionTarget({1.0f, 5.0f, 0.0f});
    frames(1);
    const float first = eng::angle(t.forward(), eng::kForward);
    EXPECT_NEAR(first, 90.0f * 0.2f, 0.5f);  // a fifth of the way in one frame at 60 frames a second
    // If a fifth of the remaining angle goes in each frame, 61 frames leave 90 * 0.8^61, about
    // 0.0001 degrees.
    frames(60);
    EXPECT_NEAR(eng::angle(t.forward(), eng::kRight), 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(t.forward().y, 0.0f);
    EXPECT_FLOAT_EQ(c.avatar->LookDirectionTarget().y, 0.0f);

    c.avatar->SetLookDirectionTarget({0.0f, 3.0f, 0.0f});  // straight up flattens to nothing: no turn
    frames(5);
    EXPECT_NEAR(eng::angle(t.forward(), eng::kRight), 0.0f, 0.1f);
}

TEST_F(EquipTest, MeasuredSpeedReachesTheAnimatorRelativeToTheFacing) {
    Character c = character();
    eng::Transform& t = c.avatar->transform();
    // Turned this way, world +x is the avatar's own forward, so the world speed shows up in x and
    // the relative speed in z.
    t.setRotation(eng::euler(0.0f, 90.0f, 0.0f));  // facing +x
    frames(1);
    for (int i = 0; i < 120; ++i) {
        t.setPosition(t.position() + glm::vec3(4.0f / 60.0f, 0.0f, 0.0f));  // 4 units a second along +x
        frames(1);
    }
    EXPECT_NEAR(c.avatar->MoveVelocity().x, 4.0f, 0.05f);
    EXPECT_NEAR(c.avatar->MoveRelativeVelocity().z, 0.5f, 0.01f);  // forward, times 0.125
    EXPECT_NEAR(c.avatar->MoveRelativeVelocity().x, 0.0f, 0.01f);
    EXPECT_NEAR(c.animator->getFloat("relative_speed_z"), 0.5f, 0.01f);

    // A dash drops the speed and stops measuring for 0.2 s.
    c.avatar->AnimationDashStart();
    EXPECT_EQ(c.avatar->MoveVelocity(), glm::vec3(0.0f));
    // Six frames are 0.1 s, inside the pause. Moving 0.5 a frame is 30 units a second, which could
    // not go unnoticed if it were measured.
    for (int i = 0; i < 6; ++i) {
        t.setPosition(t.position() + glm::vec3(0.5f, 0.0f, 0.0f));
        frames(1);
    }
    EXPECT_EQ(c.avatar->MoveVelocity(), glm::vec3(0.0f));
    // 18 frames, or 0.3 s, have now passed since the dash. A speed near zero also shows that the 3
    // units covered during the pause are not counted afterwards.
    frames(12);
    EXPECT_NEAR(c.avatar->MoveVelocity().x, 0.0f, 1e-4);  // measuring again, standing still
}

TEST_F(EquipTest, RigAttacksFireTheirTriggersAndNeverRepeatTheLastAnimation) {
    Character c = character();
    EquipmentAvatar& rig = *c.rig;
    rig.animAttacksCount = 3;
    // The speed is the reciprocal of the attack time: 1 / 0.25 = 4.
    rig.Attack(0.25f, false);
    EXPECT_FLOAT_EQ(c.animator->getFloat("attack_speed"), 4.0f);
    // The trigger is only set by the call; the animator needs a frame to take the transition.
    frames(1);
    EXPECT_EQ(c.animator->currentStateName(0), "Attack");
    rig.Attack(0.0f, true);
    EXPECT_FLOAT_EQ(c.animator->getFloat("attack_speed"), 4.0f);  // untouched without a time
    frames(1);
    EXPECT_EQ(c.animator->currentStateName(0), "HardAttack");
    rig.StopAttack();
    frames(1);
    EXPECT_EQ(c.animator->currentStateName(0), "Stop");

    // Successive picks must differ and stay within 0 to 2, and over 40 attacks all three must turn
    // up.
    std::set<int> seen;
    int last = c.animator->getInteger("random");
    for (int i = 0; i < 40; ++i) {
        rig.Attack(0.0f, false);
        const int r = c.animator->getInteger("random");
        EXPECT_NE(r, last);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 3);
        seen.insert(r);
        last = r;
    }
    EXPECT_EQ(seen.size(), 3u);

    rig.animAttacksSpecialCount = 1;  // a single animation leaves the pick alone
    // With one animation a pick could only give 0, so a 7 that survives shows that nothing was
    // written. The hard attack goes by the special count, not by animAttacksCount, which is still
    // 3.
    c.animator->setInteger("random", 7);
    rig.Attack(0.0f, true);
    EXPECT_EQ(c.animator->getInteger("random"), 7);
}

TEST_F(EquipTest, HandsHoldTheActiveRigAndLetGoWithoutOne) {
    Character c = character();
    // The default equipment became active when the root did, without a call to SetEquipment.
    ASSERT_EQ(c.avatar->ActiveEquipment(), c.rig);
    // The animator sits on the child, so the avatar hooks into the link there to get the IK
    // callback.
    ASSERT_TRUE(c.link->onAnimatorIK);
    frames(1);  // the animator's IK pass reaches the avatar through the link
    using G = eng::AvatarIKGoal;
    EXPECT_FLOAT_EQ(c.animator->getIKPositionWeight(G::RightHand), 1.0f);
    EXPECT_FLOAT_EQ(c.animator->getIKRotationWeight(G::LeftHand), 0.5f);
    // The hero stands unrotated at the origin, so the handle's local x is also its world x.
    EXPECT_NEAR(c.animator->getIKPosition(G::RightHand).x, 0.3f, 1e-5);
    // The quarter turn is multiplied on the right, which applies it about the handle's own axis
    // and not the world's.
    const glm::quat expected = c.rig->handConnectorRight->rotation() * eng::angleAxis(-90.0f, eng::kRight);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(glm::dot(c.animator->getIKRotation(G::RightHand), expected)), 1.0f, 1e-5);

    // Falling puts the rig away: its object goes off and the hands let go.
    c.avatar->AnimationStained(true);
    EXPECT_TRUE(c.animator->getBool("falled"));
    EXPECT_EQ(c.avatar->ActiveEquipment(), nullptr);
    EXPECT_FALSE(c.rig->object().activeSelf());
    // The weights are written during the IK pass, so the hands let go only once a frame has run.
    frames(1);
    EXPECT_FLOAT_EQ(c.animator->getIKPositionWeight(G::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(c.animator->getIKPositionWeight(G::LeftHand), 0.0f);

    c.avatar->SetEquipment(nullptr, true, true);  // none with the default flag: the default again
    EXPECT_EQ(c.avatar->ActiveEquipment(), c.rig);
    EXPECT_TRUE(c.rig->object().activeSelf());
}

TEST_F(EquipTest, HitsFromBehindAndDeath) {
    Character c = character();
    // The call both returns whether the push comes from behind and stores it in hit_backward.
    EXPECT_TRUE(c.avatar->AnimationApplyHitDirection(eng::kForward));  // pushed along the facing
    EXPECT_TRUE(c.animator->getBool("hit_backward"));
    EXPECT_FALSE(c.avatar->AnimationApplyHitDirection(-eng::kForward));
    // The hit fires its trigger and leaves the direction from the preceding call in place, so the
    // direction has to be applied first.
    c.avatar->AnimationHit();
    EXPECT_FALSE(c.animator->getBool("hit_backward"));
    frames(1);
    EXPECT_EQ(c.animator->currentStateName(0), "Hit");
    c.avatar->AnimationDeath(true);
    EXPECT_TRUE(c.animator->getBool("death"));
    // Death puts the rig away just as falling does.
    EXPECT_EQ(c.avatar->ActiveEquipment(), nullptr);
}

TEST_F(EquipTest, EquipmentListKeepsOneItemPerTypeAndCollectsImprovements) {
    auto& inventory = eng::createObject("Hero").addComponent<UnitInventoryAbility>();
    // Every call makes a separate prototype, so items can match by their type string but not by
    // sharing a prototype.
    auto proto = [](const char* type, bool improvement) {
        auto e = std::make_shared<Equipment>();
        e->type = type;
        e->improvement = improvement;
        return e;
    };
    auto item = [](std::shared_ptr<Equipment> p) {
        auto i = std::make_shared<EquipmentItem>();
        i->prototype = std::move(p);
        return i;
    };
    const auto sword = item(proto("hand", false)), axe = item(proto("hand", false)), helmet = item(proto("head", false)),
               boost = item(proto("hand", true));
    inventory.AppendEquipment(sword);
    inventory.AppendEquipment(helmet);
    // The axe has the sword's type and pushes it out, then goes to the end of the list: sword,
    // helmet, axe leaves helmet, axe.
    inventory.AppendEquipment(axe);
    // Also of type "hand", but as an improvement it goes to its own list and leaves the axe where
    // it is.
    inventory.AppendEquipment(boost);
    ASSERT_EQ(inventory.GetEquipment().size(), 2u);
    EXPECT_EQ(inventory.GetEquipment()[0], helmet);
    EXPECT_EQ(inventory.GetEquipment()[1], axe);
    ASSERT_EQ(inventory.improvements.size(), 1u);

    EXPECT_EQ(inventory.GetEquipmentItemToReplace(*sword, false), axe);
    const auto nothing = item(proto("feet", false));
    EXPECT_EQ(inventory.GetEquipmentItemToReplace(*nothing, false), nullptr);
    // The flag asks for a blank item in place of null when no equipped item has the type, so a
    // caller can compare features against zero.
    const auto empty = inventory.GetEquipmentItemToReplace(*nothing, true);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->prototype, nullptr);
    EXPECT_FLOAT_EQ(empty->customFeatures.health.value, 0.0f);

    // Reviving empties the equipment but keeps the improvements.
    inventory.Revive();
    EXPECT_TRUE(inventory.GetEquipment().empty());
    EXPECT_EQ(inventory.improvements.size(), 1u);
}

TEST_F(EquipTest, CastIndicatorShowsItsChargeAndSwapsItsMaterial) {
    eng::Object& o = eng::createObject("Indicator");
    // Kept inactive until the fields are set, because the indicator hides its objects and zeroes
    // the charge as it starts up.
    o.setActive(false);
    eng::Object& ring = eng::createObject("Ring");
    ring.setParent(&o, false);
    auto& image = ring.addComponent<eng::Image>();
    auto& renderer = ring.addComponent<eng::MeshRenderer>();
    auto base = std::make_shared<eng::Material>("Base");
    renderer.setSharedMaterial(base);
    auto& indicator = o.addComponent<CastIndicator>();
    // A handle made from a bare object needs its life token too, which the component handles take
    // care of themselves.
    indicator.customObjects = {eng::Handle<eng::Object>(&ring, ring.lifeToken())};
    indicator.valueImage = eng::Handle<eng::Image>(image);
    // The ring serves as shown object, fill image and scaled transform at once, so a single Set
    // can be checked on it in every respect.
    indicator.valueByScale = eng::Handle<eng::Transform>(ring.transform());
    indicator.useMaterialChange = true;
    indicator.renderer = eng::Handle<eng::Renderer>(renderer);
    indicator.activeMaterial = std::make_shared<eng::Material>("Active");
    o.setActive(true);
    EXPECT_FALSE(ring.activeSelf());  // hidden when created
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);

    CastIndicatorStatic::Set(&indicator, true, 0.75f);
    EXPECT_TRUE(ring.activeSelf());
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(ring.transform().localScale().y, 0.75f);
    EXPECT_EQ(renderer.sharedMaterial()->name(), "Active");
    CastIndicatorStatic::Set(&indicator, false, std::nullopt);
    EXPECT_FALSE(ring.activeSelf());
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.75f);  // no value: the charge stays
    // Compared by pointer: the very material that was there before comes back.
    EXPECT_EQ(renderer.sharedMaterial(), base);
    CastIndicatorStatic::Set(nullptr, true, 1.0f);  // nothing to show
}

TEST_F(EquipTest, FollowerLagsBehindItsTargetWithinTheAmplitude) {
    eng::Object& target = eng::createObject("Target");
    eng::Object& holder = eng::createObject("Holder");
    eng::Object& o = eng::createObject("Follower");
    o.setParent(&holder, false);
    o.transform().setLocalPosition({0.5f, 0.25f, -0.5f});
    auto& follow = o.addComponent<FollowYTarget>();
    follow.target = eng::Handle<eng::Transform>(target.transform());
    // Power times the frame time is the share of the remaining lag made up in a frame, 2 / 60 =
    // 1/30. The multiplier scales how much of the lag is shown.
    follow.power = 2.0f;
    follow.multiply = 0.5f;
    // The resting height is taken from the local y as soon as the component is added, before any
    // frame runs.
    EXPECT_FLOAT_EQ(follow.initPosition, 0.25f);

    // A jump of 5 is larger than the allowed lag, so the first frame has to clamp before it eases.
    target.transform().setPosition({0.0f, 5.0f, 0.0f});
    frames(1);
    // Pulled to within 1 of the target, then a thirtieth of the rest: 4 + 1/30.
    EXPECT_NEAR(follow.realPosition, 4.0f + 1.0f / 30.0f, 1e-4);
    // Half of the lag is shown: 5 + 0.5 * (4.0333 - 5) is about 4.517.
    EXPECT_NEAR(o.transform().position().y, 5.0f + 0.5f * (follow.realPosition - 5.0f), 1e-4);
    // The follower gives up its sideways offset and sits on the holder's axis.
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().z, 0.0f);
    // The lag of about 0.967 shrinks by a thirtieth a frame; after 120 frames some 0.017 is left,
    // within the tolerance.
    frames(120);
    EXPECT_NEAR(follow.realPosition, 5.0f, 0.05f);
    EXPECT_NEAR(follow.currentOffset(), o.transform().position().y - 0.25f, 1e-6);
}

TEST_F(EquipTest, PooledEffectGoesBackToItsPoolAfterItsLiveTime) {
    eng::Object& poolObject = eng::createObject("Pool");
    auto& pool = poolObject.addComponent<SimplePooling>();
    auto& prefab = eng::Scene::instance().createTemplate("Spark").addComponent<EffectBase>();
    // Set on the template, so instances made from it carry the same live time.
    prefab.liveTime = 0.5f;
    ElementManager& manager = ElementManager::Instance();

    EffectBase& first = manager.InstantiateElement(nullptr, prefab);
    // The handle would turn false if the effect were destroyed, which a reference could not show.
    eng::Handle<EffectBase> effect(first);
    // The wait below is limited to 2 s, so an effect that stays active fails the check instead of
    // hanging the test.
    const float started = eng::Time::time();
    while (effect->object().activeSelf() && eng::Time::time() - started < 2.0f) frames(1);
    EXPECT_NEAR(eng::Time::time() - started, 0.5f, 1.0f / 30.0f);
    ASSERT_TRUE(effect);  // kept by the pool, not destroyed
    EXPECT_EQ(effect->transform().parent(), pool.inactiveHolder());

    // Reused, it counts its live time again from the start; slowed game time slows it.
    eng::Time::setTimeScale(0.5f);
    EffectBase& again = manager.InstantiateElement(nullptr, prefab);
    // The same object comes out of the pool again, not a second copy.
    EXPECT_EQ(&again, effect.get());
    frames(45);  // 0.375 s of game time
    EXPECT_TRUE(again.object().activeSelf());
    // 65 frames at half speed are about 0.54 s of game time, past the live time of 0.5 s.
    frames(20);
    EXPECT_FALSE(again.object().activeSelf());
}

} // namespace
