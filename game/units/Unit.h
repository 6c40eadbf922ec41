#pragma once
// One character on a floor: the player or a guard. An entity bound to its model, with a state stack
// (player, guard or death state on top), a combat and a stats mediator, an avatar, a view cone with
// its detector, a detectable target, the weapon rig in hand and the drops it carries.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/entities/EntityView.h"
#include "game/entities/ICameraFollowTarget.h"
#include "game/entities/PrefabView.h"
#include "game/loot/LootWeaponItemConfig.h"
#include "game/mission/GoalItem.h"
#include "game/mission/IGoalsTargetObject.h"
#include "game/units/SpyEntityModel.h"

namespace eng {
class CanvasGroup;
class Outline;
class TrailRenderer;
class Transform;
} // namespace eng

namespace game {

class AiPathFinder;
class Avatar;
class BaseBehaviourState;
class CombatMediator;
class DetectableObject;
class DropItem;
class DropItemConfig;
class EquipAvatar;
class IGoalView;
class IPlayerCrossView;
class ISpyField;
class IUnitView;
class MainFOVGenerator;
class ObjectDetectorBase;
class StatsMediator;
class UnitsSetupConfig;

class Unit : public EntityView<SpyEntityModel, Unit>,
             public ICameraFollowTarget,
             public IGoalsTargetObject,
             public IGoalCollector {
public:
    using AttackParams = LootWeaponItemConfig::AttackParams;
    // Avatars sit under the unit at this scale times their own base scale.
    static constexpr float kAvatarScale = 1.3f;

    // ---- designer-set ----
    bool isPlayer = false;
    eng::Handle<IUnitView> ui;
    eng::Handle<eng::Outline> outline;
    eng::Handle<MainFOVGenerator> view;
    eng::Handle<ObjectDetectorBase> viewDetector;
    eng::Handle<DetectableObject> detectable;
    PrefabView<EquipAvatar> equipment;
    eng::Handle<IPlayerCrossView> crossPrefab;
    eng::Handle<eng::Transform> dotPrefab;
    eng::Handle<eng::TrailRenderer> weaponTrail;
    eng::Handle<eng::Transform> weaponMeleeRadius;
    eng::Handle<eng::Transform> weaponRangeRadius;
    eng::Handle<eng::CanvasGroup> weaponRangeRadiusCanvas;
    std::string audioHit, audioHitCrit, audioDeath, audioNpsHitReaction, audioNpsAlarmReaction,
        audioNpsAlarmLiteReaction, audioFucusImpact;

    // ---- run time ----
    std::shared_ptr<const AttackParams> equipmentActive;  // the weapon in hand
    std::shared_ptr<UnitsSetupConfig> setup;
    std::shared_ptr<StatsUnitConfig> config;
    std::shared_ptr<CombatMediator> combat;
    std::shared_ptr<StatsMediator> stats;
    eng::Handle<Avatar> avatar;
    eng::Handle<AiPathFinder> pathFinder;
    // The drops carried, by kind, in the order first taken.
    std::vector<std::pair<std::shared_ptr<const DropItemConfig>, int>> loot;

    bool isEnemy() const { return !isPlayer; }
    bool isOutsideTheBuilding() const;
    // The topmost behaviour state; none while dead.
    std::shared_ptr<BaseBehaviourState> Bev() const;
    std::shared_ptr<BaseBehaviourState> GetCurrentState() const;
    // The field that spawned the unit, or none.
    ISpyField* field() const;

    void Respawn();
    void OnDeath();
    // Puts a weapon (none: nothing) in hand; true when the shown rig changed.
    bool EquipSet(std::shared_ptr<const AttackParams> param);
    bool EquipAvatarSet(const eng::Handle<EquipAvatar>& prefab);
    // Nothing on the sight-obstacle mask between the unit's eyes (1 m up) and the other's pivot.
    bool CheckRaycastCanSee(const Unit& other) const;
    bool CheckRaycastCanSee(glm::vec3 pos) const;
    void AppendDrop(const std::shared_ptr<DropItem>& drop);
    // True for none, or when the carried drops hold at least its count of its kind.
    bool CheckRequiredLoot(const DropItem* drop) const;
    void DropLoot(const std::shared_ptr<DropItem>& drop, glm::vec3 dir);
    // Money drops for a hit (guards only).
    void OnHit(Unit* attacker, bool isKill, glm::vec3 dir, float showDamage);
    void SetEnableMiscs(bool enable);
    void ProcessAvatarLevelSize();
    glm::vec3 GetDirection() override;
    std::string GetTargetKey() const override;
    TargetType GetTargetType() const override { return TargetType::Enemy; }
    eng::Object& targetObject() override { return object(); }
    bool CheckRequiredLoot(const DropItem& required) const override;
    bool IsFieldCleared() const override;

    // The T on a template object (a weapon's model or rig), or none.
    template <class T>
    static eng::Handle<T> TemplateComponent(const eng::Handle<eng::Object>& prefab) {
        eng::Object* o = prefab.get();
        T* c = o ? o->getComponent<T>() : nullptr;
        return c ? eng::Handle<T>(*c) : eng::Handle<T>();
    }

    // Plays a sound key at the unit; the result stops it (empty when nothing plays).
    std::function<void()> PlaySound(const std::string& key) const;

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("isPlayer", isPlayer);
        v("ui", ui);
        v("outline", outline);
        v("view", view);
        v("viewDetector", viewDetector);
        v("detectable", detectable);
        v("equipment", equipment);
        v("crossPrefab", crossPrefab);
        v("dotPrefab", dotPrefab);
        v("weaponTrail", weaponTrail);
        v("weaponMeleeRadius", weaponMeleeRadius);
        v("weaponRangeRadius", weaponRangeRadius);
        v("weaponRangeRadiusCanvas", weaponRangeRadiusCanvas);
        v("audioHit", audioHit);
        v("audioHitCrit", audioHitCrit);
        v("audioDeath", audioDeath);
        v("audioNpsHitReaction", audioNpsHitReaction);
        v("audioNpsAlarmReaction", audioNpsAlarmReaction);
        v("audioNpsAlarmLiteReaction", audioNpsAlarmLiteReaction);
        v("audioFucusImpact", audioFucusImpact);
    }

    void onDestroy() override;

protected:
    void Prepare() override;

private:
    void PushLivingState();
};

} // namespace game
