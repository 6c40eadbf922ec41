#pragma once
// A guard's behaviour: four modes of rising alertness that set its cone and speed, raised by what it
// spots, hits, alarm pulses and looted spots and lowered by timers; each tick it checks its mode,
// picks an action (patrol a room or a usage spot, search, chase) and walks there, straight or along
// a navigation path.
#include <functional>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "game/units/AIActionTarget.h"
#include "game/units/AIStateStats.h"
#include "game/units/BaseBehaviourState.h"

namespace eng {
class Object;
}

namespace game {

class DetectableObject;
class ObjectDetectorBase;

class AIBehaviourState : public BaseBehaviourState {
public:
    enum class AIMode { Casual = 0, Attention = 1, Follow = 2, Attack = 3 };
    enum class CatchType { Unknown = 0, Spotted = 1, Alarm = 2, EnemyFollowing = 3, UsedObject = 4, OnHit = 5 };
    enum class NavigateState { None = 0, Point = 1, NavPath = 2 };

    static AIStateStats StatsFor(AIMode mode);

    AIMode mode = AIMode::Casual;
    std::shared_ptr<AIActionTarget> action;
    AIStateStats stats;
    eng::Handle<Unit> enemyTarget;
    float enemyFirstFoundTime = 0;
    float enemyLastSeeTime = 0;
    glm::vec3 enemyLastSeePosition{0.0f};
    bool enemyLastPositionSeen = false;
    float reactionEndTime = -10;
    std::optional<float> alarmLastTime;
    UpdateTimeout attackTargetTick{1.0f};
    eng::Handle<eng::Transform> __lootTargetHackGO;
    NavigateState navState = NavigateState::None;
    std::function<void()> lastReactionSound;

    explicit AIBehaviourState(Unit& entity);

    bool cantSeeEnemy() const;
    bool IsAttackAvailable() override { return mode == AIMode::Attack; }
    bool IsNotAttentEnemy() override { return mode < AIMode::Attack; }
    bool IsCasualMode() override { return mode < AIMode::Follow; }
    bool isFixMoveProccess() override;
    bool isMoving() override { return navState != NavigateState::None; }
    void OnHit(Unit* attacker, float damage) override;
    void OnDeath() override;
    void OnAlarmCatch(IAlarmTrigger& alarm) override;
    eng::Transform* GetCustomLookTarget() override;

    void SetStateMode(AIMode newMode, bool initHard);
    void PushAlarmSeenMemory(CatchType type, Unit* alarmObject, bool isFound, std::optional<glm::vec3> position);
    void ViewOnObjectSpotted(ObjectDetectorBase& view, DetectableObject& detected);
    void TryNPSReaction(const std::string& reaction, float chance, float maxDelayTime);
    void StopSpeaking();
    void PushAction(std::shared_ptr<AIActionTarget> next);
    void ProccessMode();
    void ProcessMovement();
    void MoveStop();
    void RefreshIdleState();
    void RefreshEquipState();
    // A random one of the three rooms nearest p; none without rooms.
    std::optional<eng::Bounds> GetNearestRoom(glm::vec3 p);
    static glm::vec3 GetRandomPosition(const eng::Bounds& bounds, float sizeBounds);
    // Destroys the look-target marker; also run when the guard is destroyed without closing.
    void ReleaseMarker();

protected:
    void OnEnter(Unit& unit) override;
    void OnEnd(Unit& unit, bool success) override;
    void Tick(Unit& unit, float deltaTime) override;

private:
    bool InWalkZone(glm::vec3 p) const;
    void PushPatrolAction(Unit& unit);
    eng::Transform* Marker(glm::vec3 at);
    static eng::Task<void> RefreshIdleLater(std::weak_ptr<BaseBehaviourState> state, float delay);
    static eng::Task<void> ReactionRoutine(std::weak_ptr<BaseBehaviourState> state, std::string reaction, float delay);
    static eng::Task<void> MemoryFollowUp(std::weak_ptr<BaseBehaviourState> state, float memoryTime);

    eng::HandlerId spottedHandler_{};
    eng::Handle<ObjectDetectorBase> subscribedDetector_;
};

// Game time of the last reaction cue of any guard: at most one guard speaks per half second. Kept
// per engine instance.
float& LastReactionTime();

} // namespace game
