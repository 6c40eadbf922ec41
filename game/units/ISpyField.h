#pragma once
// The mission field as the units' hub: the floor's units, the shared unit settings and the floor
// services units call (alarms, hit texts, drops, goals, the kill-cam, sounds, the in-game screen).
// The field folder implements it; the defaults do nothing, so a floor without a service still runs.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/entities/SubentityList.h"
#include "game/units/HitInfo.h"

namespace eng {
class Object;
}

namespace game {

class DecalShotEffect;
class DropItem;
class ICinematicController;
class IDropView;
class IGameScreen;
class IGoalView;
class IUnitSounds;
class SpyEntityModel;
class Unit;
class UnitsSetupConfig;

class ISpyField : public eng::Component {
public:
    using UnitsList = SubentityList<ISpyField, Unit, SpyEntityModel>;

    virtual const UnitsList& units() const = 0;
    virtual const std::shared_ptr<UnitsSetupConfig>& unitsSetup() const = 0;

    virtual IGameScreen* gameScreen() { return nullptr; }
    virtual ICinematicController* cinematic() { return nullptr; }
    virtual IUnitSounds* sounds() { return nullptr; }

    // An alarm pulse: every guard within radius hears it.
    virtual void CreateAlarmTrigger(glm::vec3 position, float radius) {
        (void)position;
        (void)radius;
    }
    virtual void ShowHitInfo(const HitInfo& info, glm::vec3 position, float size) {
        (void)info;
        (void)position;
        (void)size;
    }
    virtual void CreateDetectIndicator(glm::vec3 position, float radius) {
        (void)position;
        (void)radius;
    }
    // A new money drop of count 1, or none.
    virtual std::shared_ptr<DropItem> NewMoneyDrop() { return nullptr; }
    // Spawns a pickup of drop at position; none when the field shows no pickups.
    virtual IDropView* CreateDrop(const std::shared_ptr<DropItem>& drop, std::function<void()> collectAction,
                                  glm::vec3 position) {
        (void)drop;
        (void)collectAction;
        (void)position;
        return nullptr;
    }
    // The goal marker on a carrier, or none.
    virtual IGoalView* GetGoal(eng::Object& carrier) {
        (void)carrier;
        return nullptr;
    }
    virtual void OnGoalCollected(IGoalView& goal, bool hard) {
        (void)goal;
        (void)hard;
    }
    virtual void ClearingFloorCollecting() {}
    virtual bool isFinalFloor() const { return false; }
    virtual bool isFloorBeforeFinal() const { return false; }
    // A new decal from the field's decal template, or none without one.
    virtual DecalShotEffect* CreateShotDecal() { return nullptr; }
    virtual eng::Object* decalShotPrefab() const { return nullptr; }
    // After delay of game time, the props a shot passed (its hits) try to break along dir.
    virtual void PushBreakByRaycastResult(glm::vec3 dir, std::vector<eng::RaycastHit> hits, float delay) {
        (void)dir;
        (void)hits;
        (void)delay;
    }
    // After delay of game time, the props in the sphere try to break; breakAlways doubles the chance.
    virtual void PushBreakSphere(glm::vec3 center, float radius, bool breakAlways, float delay) {
        (void)center;
        (void)radius;
        (void)breakAlways;
        (void)delay;
    }
    // The floor's rooms (world bounds, y ignored) and the whole floor's bounds.
    virtual std::vector<eng::Bounds> RoomsBounds() const { return {}; }
    virtual eng::Bounds GetLevelBounds() const { return {}; }

    // No living guard is left.
    bool IsAllEnemyKilled() const;
};

} // namespace game
