/*
 * Runs a guard tick by tick: ProccessMode keeps or lowers the mode, Tick picks an action and
 * ProcessMovement walks toward its point. Sightings, hits and some alarms go through
 * PushAlarmSeenMemory, which stores the time and place that the mode timers, the search and the
 * look target read later. Changes of mode go through SetStateMode, which also replaces the action
 * and suspends decisions until reactionEndTime. Delayed tasks hold a weak pointer to the state and
 * test it after waiting, because the guard may be gone by then.
 */
#include "game/units/AIBehaviourState.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Format.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "game/entities/AiPathFinder.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/ObjectDetectorBase.h"
#include "game/units/Avatar.h"
#include "game/units/CombatMediator.h"
#include "game/units/EquipAvatar.h"
#include "game/units/IAlarmTrigger.h"
#include "game/units/ICinematicController.h"
#include "game/units/ISpyField.h"
#include "game/units/IUnitViews.h"
#include "game/units/IUsageObject.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

namespace {

// The shared reaction clock of every guard, reset with the engine.
struct AIReactionClock : eng::Subsystem {
    float lastReactionTime = -10;
};

float Now() { return eng::Time::time(); }

bool CinematicRuns(Unit& u) {
    ISpyField* f = u.field();
    ICinematicController* c = f ? f->cinematic() : nullptr;
    return c && c->isActive();
}

} // namespace

float& LastReactionTime() { return eng::Engine::get<AIReactionClock>().lastReactionTime; }

// The order is cone length factor, cone angle, attention time, speed factor. With a look range of
// 7, Casual sees 7 * 0.8 = 5.6 far and Attack 7.7; with a base speed of 3 they walk at 1.5 and
// 2.25.
AIStateStats AIBehaviourState::StatsFor(AIMode m) {
    switch (m) {
        case AIMode::Casual: return {0.8f, 50, 2, 0.5f};
        case AIMode::Attention: return {1.1f, 100, 1, 0.5f};
        case AIMode::Follow: return {1.1f, 100, 1, 0.75f};
        case AIMode::Attack: return {1.1f, 100, 1, 0.75f};
    }
    return {};
}

AIBehaviourState::AIBehaviourState(Unit& entity) : BaseBehaviourState(entity) {
    reactionEndTime = -10;
    // The mode already equals Casual, so only the hard flag gets past the early return to fill
    // stats, the cone and the first action.
    SetStateMode(AIMode::Casual, true);
}

// Goes by time alone: true once 0.7 s have passed since the sighting that raised the guard to
// Attack. Tick then chases the remembered position instead of the live one.
bool AIBehaviourState::cantSeeEnemy() const { return Now() - enemyFirstFoundTime > 0.7f; }

bool AIBehaviourState::isFixMoveProccess() { return BaseBehaviourState::isFixMoveProccess() || Now() < reactionEndTime; }

void AIBehaviourState::SetStateMode(AIMode newMode, bool initHard) {
    if (newMode == mode && !initHard) return;
    Unit* u = self.get();
    if (!u) return;
    if (newMode > mode) {
        if (newMode == AIMode::Attention) TryNPSReaction(u->audioNpsAlarmLiteReaction, 1, 1);
        else TryNPSReaction(u->audioNpsAlarmReaction, 0.5f, 1);
    }
    mode = newMode;
    stats = StatsFor(newMode);
    if (u->ui) u->ui->RefreshAIState(static_cast<int>(mode));
    if (MainFOVGenerator* cone = u->view.get()) {
        cone->SetViewingDistance((u->config ? u->config->lookRange : 7.0f) * stats.lookDistance);
        cone->SetFieldAngle(stats.lookAngle);
    }
    // Has no point, so it counts as reached on the first check after the reaction pause, and its
    // 0.2 s run from there. Pushing it also ends the former action and any usage tied to it.
    auto pause = std::make_shared<AIActionTarget>(*u);
    pause->waitOnReach = 0.2f;
    PushAction(pause);
    eng::Random& rnd = eng::Random::instance();
    if (!initHard) reactionEndTime = Now() + rnd.range(0.3f, 1.0f) + (u->config ? u->config->reactionTime : 1.0f);
    // The constructor runs before the state is shared: nothing to resume on then.
    if (weak_from_this().expired()) RefreshIdleState();
    else eng::spawn(RefreshIdleLater(weak_from_this(), rnd.range(0.0f, 0.5f)));
}

// The mode is read after the wait, so a change made meanwhile is the one shown.
eng::Task<void> AIBehaviourState::RefreshIdleLater(std::weak_ptr<BaseBehaviourState> state, float delay) {
    co_await CombatMediator::Wait(delay);
    if (auto s = std::dynamic_pointer_cast<AIBehaviourState>(state.lock()))
        if (s->self) s->RefreshIdleState();
}

void AIBehaviourState::RefreshIdleState() {
    Unit* u = self.get();
    if (Avatar* a = u ? u->avatar.get() : nullptr) a->SetIdleType(mode >= AIMode::Follow ? 1 : 0, false);
}

// Rolls the chance first, then draws a delay between half and all of maxDelayTime: a maximum of 1
// gives 0.5 to 1 s.
void AIBehaviourState::TryNPSReaction(const std::string& reaction, float chance, float maxDelayTime) {
    Unit* u = self.get();
    if (!u || eng::Random::instance().value() >= chance || CinematicRuns(*u)) return;
    const float delay = eng::Random::instance().range(0.5f, 1.0f) * maxDelayTime;
    if (weak_from_this().expired()) return;
    eng::spawn(ReactionRoutine(weak_from_this(), reaction, delay));
}

eng::Task<void> AIBehaviourState::ReactionRoutine(std::weak_ptr<BaseBehaviourState> state, std::string reaction,
                                                  float delay) {
    co_await CombatMediator::Wait(delay);
    auto s = std::dynamic_pointer_cast<AIBehaviourState>(state.lock());
    Unit* u = s ? s->self.get() : nullptr;
    // Tested again after the wait: the guard may have died or a cinematic may have started.
    if (!u || !u->stats || !u->stats->isAlive() || CinematicRuns(*u)) co_return;
    float& last = LastReactionTime();
    // The clock is shared, so after a cue at 10.0 s another guard's at 10.4 s is dropped, not
    // postponed, while one at 10.6 s plays.
    if (Now() - last <= 0.5f) co_return;
    s->lastReactionSound = u->PlaySound(reaction);
    last = Now();
}

void AIBehaviourState::StopSpeaking() {
    if (lastReactionSound) lastReactionSound();
    lastReactionSound = nullptr;
}

void AIBehaviourState::PushAlarmSeenMemory(CatchType type, Unit* alarmObject, bool isFound,
                                           std::optional<glm::vec3> position) {
    Unit* u = self.get();
    if (!u) return;
    bool found = false;
    // Only the player becomes a target, and isFound counts only for the player. A call without a
    // unit, such as an alarm, can therefore raise the mode no higher than Follow.
    if (alarmObject && alarmObject->isPlayer) {
        found = isFound;
        enemyTarget = eng::Handle<Unit>(*alarmObject);
    }
    const float t = Now();
    // Below Follow, or on a find, the remembered place is always replaced. Other reports replace
    // it about three times in ten in Follow and not at all in Attack, yet the times below are
    // renewed in each case.
    if (found || mode < AIMode::Follow || (mode == AIMode::Follow && eng::Random::instance().value() < 0.3f)) {
        if (position) enemyLastSeePosition = *position;
        else if (alarmObject) enemyLastSeePosition = alarmObject->transform().position();
        enemyLastPositionSeen = false;
    }
    enemyLastSeeTime = t;
    alarmLastTime = t;
    if (mode != AIMode::Attack) MoveStop();
    const bool indicator = type != CatchType::Alarm && type != CatchType::OnHit;
    ISpyField* f = u->field();
    if (found) {
        if (mode != AIMode::Attack) {
            // Stamped only on entering Attack, so repeated sightings do not restart the 0.7 s of
            // cantSeeEnemy.
            enemyFirstFoundTime = Now();
            if (indicator && f) f->CreateDetectIndicator(enemyLastSeePosition, 1);
        }
        SetStateMode(AIMode::Attack, false);
        if (!weak_from_this().expired()) eng::spawn(MemoryFollowUp(weak_from_this(), t));
    } else if (mode < AIMode::Follow) {
        SetStateMode(AIMode::Follow, false);
        if (indicator && f) f->CreateDetectIndicator(enemyLastSeePosition, 1);
    }
}

// Lets the guard learn where the target went in the 300 ms after a sighting. A newer report
// changes enemyLastSeeTime and makes this task do nothing; the exact comparison works because
// memoryTime is a copy of the stored value.
eng::Task<void> AIBehaviourState::MemoryFollowUp(std::weak_ptr<BaseBehaviourState> state, float memoryTime) {
    co_await eng::delayMs(300);
    auto s = std::dynamic_pointer_cast<AIBehaviourState>(state.lock());
    if (!s) co_return;
    Unit* target = s->enemyTarget.get();
    if (target && s->enemyLastSeeTime == memoryTime) s->enemyLastSeePosition = target->transform().position();
}

void AIBehaviourState::ViewOnObjectSpotted(ObjectDetectorBase& view, DetectableObject& detected) {
    (void)view;
    // Only units carry detectable targets here; anything else is not a guard's business.
    Unit* spotted = detected.object().getComponentInParent<Unit>();
    if (!spotted) return;
    PushAlarmSeenMemory(CatchType::Spotted, spotted, spotted->isPlayer, std::nullopt);
}

void AIBehaviourState::OnHit(Unit* attacker, float damage) {
    const bool meleeBlow = attacker && attacker->combat && attacker->combat->isMeleeAttack();
    // A ranged hit on an unaware guard only starts a search at the attacker's place. A melee blow,
    // or a hit in Follow or Attack, counts as finding the player.
    const bool found = mode == AIMode::Follow || mode == AIMode::Attack || meleeBlow;
    PushAlarmSeenMemory(CatchType::OnHit, attacker, found, std::nullopt);
    StopSpeaking();
    BaseBehaviourState::OnHit(attacker, damage);
}

void AIBehaviourState::OnDeath() { StopSpeaking(); }

// A Casual guard needs at least two pulses to start searching: one makes it attentive nine times
// in ten, a later one sends it to the alarm about two times in three. Higher modes ignore pulses.
void AIBehaviourState::OnAlarmCatch(IAlarmTrigger& alarm) {
    eng::Random& rnd = eng::Random::instance();
    if (mode == AIMode::Casual) {
        if (rnd.value() < 0.9f) SetStateMode(AIMode::Attention, false);
    } else if (mode == AIMode::Attention) {
        if (rnd.value() < 0.66f) PushAlarmSeenMemory(CatchType::Alarm, nullptr, true, alarm.AlarmPosition());
    }
}

void AIBehaviourState::ProccessMode() {
    Unit* u = self.get();
    if (!u) return;
    const float now = Now();
    // A visible target is reported again on each check, which renews both clocks. They are stamped
    // together, so with a last report at 100 s Attack can end after 102 s, Follow after 115 s and
    // Attention after 130 s, later if a reaction pause is running.
    if (mode == AIMode::Attack) {
        Unit* target = enemyTarget.get();
        if (target && target->stats && !target->stats->isAlive()) SetStateMode(AIMode::Follow, false);
        else if (target && u->CheckRaycastCanSee(*target))
            PushAlarmSeenMemory(CatchType::EnemyFollowing, target, true, std::nullopt);
        else if (now - enemyLastSeeTime > 2) SetStateMode(AIMode::Follow, false);
    }
    if (mode == AIMode::Follow && now - enemyLastSeeTime > 15) {
        SetStateMode(AIMode::Attention, false);
        enemyTarget = nullptr;
    }
    if (mode == AIMode::Attention && alarmLastTime && now - *alarmLastTime > 30) {
        alarmLastTime.reset();
        enemyTarget = nullptr;
        SetStateMode(AIMode::Casual, false);
    }
    RefreshEquipState();
}

void AIBehaviourState::RefreshEquipState() {
    Unit* u = self.get();
    if (!u || !u->combat) return;
    RefreshIdleState();
    const bool alert = mode >= AIMode::Follow;
    // Compares the need with what is held, so a weapon already out is not set again each tick.
    if (alert != u->equipment.HasElement()) {
        auto weapon = u->combat->shootStats ? u->combat->shootStats : u->combat->meleeStats;
        u->EquipSet(alert ? weapon : nullptr);
    }
    if (Avatar* a = u->avatar.get()) a->EquipReady(mode == AIMode::Attack);
}

void AIBehaviourState::PushAction(std::shared_ptr<AIActionTarget> next) {
    // The local copy keeps the old action alive while its callback runs. That callback also fires
    // for an action cut short, not only for a finished one.
    if (std::shared_ptr<AIActionTarget> old = action; old && old->actionOnEnd) old->actionOnEnd(*old);
    action = std::move(next);
    navState = NavigateState::None;
}

void AIBehaviourState::MoveStop() {
    MoveTo(std::nullopt);
    navState = NavigateState::None;
    if (Unit* u = self.get())
        if (AiPathFinder* p = u->pathFinder.get()) p->ResetPath();
}

std::optional<eng::Bounds> AIBehaviourState::GetNearestRoom(glm::vec3 p) {
    Unit* u = self.get();
    ISpyField* f = u ? u->field() : nullptr;
    if (!f) return std::nullopt;
    const std::vector<eng::Bounds> rooms = f->RoomsBounds();
    if (rooms.empty()) return std::nullopt;
    // (squared distance, floor order) of each room, nearest first.
    std::vector<std::pair<float, size_t>> order;
    for (size_t i = 0; i < rooms.size(); ++i) order.emplace_back(eng::sqrMagnitude(rooms[i].center - p), i);
    std::sort(order.begin(), order.end());
    const int n = std::min<int>(3, static_cast<int>(rooms.size()));
    return rooms[order[static_cast<size_t>(eng::Random::instance().range(0, n))].second];
}

glm::vec3 AIBehaviourState::GetRandomPosition(const eng::Bounds& bounds, float sizeBounds) {
    const glm::vec3 size = bounds.size();
    const glm::vec3 margin = (size - size * sizeBounds) * 0.5f;
    const glm::vec3 lo = bounds.min() + margin, hi = bounds.max() - margin;
    eng::Random& rnd = eng::Random::instance();
    const float x = rnd.range(lo.x, hi.x);
    const float z = rnd.range(lo.z, hi.z);
    return glm::vec3(x, 0.0f, z);
}

// walkRestrict is a share of the level's extent along z: from 0 to 20 with a share of 0.25, only
// points beyond z = 5 pass. Without a restriction or a field, every point passes.
bool AIBehaviourState::InWalkZone(glm::vec3 p) const {
    const Unit* u = self.get();
    const auto& info = u && u->Model() ? u->Model()->info : nullptr;
    if (!info || info->walkRestrict <= 0) return true;
    ISpyField* f = u->field();
    if (!f) return true;
    const eng::Bounds b = f->GetLevelBounds();
    return p.z > b.min().z + (b.max().z - b.min().z) * eng::clamp01(info->walkRestrict);
}

// Tries a usage spot seven times in ten; otherwise, or when no spot qualifies, it picks a room.
// Without a field or rooms nothing is pushed, and Tick asks again later.
void AIBehaviourState::PushPatrolAction(Unit& unit) {
    eng::Random& rnd = eng::Random::instance();
    ISpyField* f = unit.field();
    if (rnd.value() < 0.7f) {
        std::vector<IUsageObject*> spots;
        for (IUsageObject* s : eng::findObjectsOfType<IUsageObject>(false))
            if (s->IsAvailable() && !s->isRestrictedForEnemy && InWalkZone(s->ExitPoint())) spots.push_back(s);
        if (!spots.empty()) {
            IUsageObject* spot = spots[static_cast<size_t>(rnd.range(0, static_cast<int32_t>(spots.size())))];
            const eng::Handle<IUsageObject> spotHandle(*spot);
            auto a = std::make_shared<AIActionTarget>(unit);
            a->targetPosition = spot->ExitPoint();
            a->targetDistance = 0.3f;
            a->waitOnReach = rnd.range(5.0f, 25.0f);
            // The action that stores these callbacks is owned by the state, so a shared pointer
            // here would form a cycle and keep both alive.
            std::weak_ptr<BaseBehaviourState> weak = weak_from_this();
            a->actionOnReach = [weak, spotHandle](AIActionTarget& act) {
                auto s = weak.lock();
                IUsageObject* spotNow = spotHandle.get();
                Unit* u = s ? s->self.get() : nullptr;
                // The spot may be taken or gone after the walk, and arrival is also reported when
                // the path fails, hence the distance test. If it fails, the wait drops from the
                // drawn 5 to 25 s to 3 s.
                if (s && u && spotNow && spotNow->IsAvailable() &&
                    glm::length(spotNow->transform().position() - u->transform().position()) <= 3.0f)
                    eng::spawn(s->StartUsage(*spotNow));
                else
                    act.waitOnReach = 3;
            };
            a->actionOnEnd = [weak](AIActionTarget&) {
                if (auto s = weak.lock()) s->EndUsage(false);
            };
            PushAction(a);
            return;
        }
    }
    if (!f) return;
    const std::vector<eng::Bounds> rooms = f->RoomsBounds();
    if (rooms.empty()) return;
    // Holds pointers into rooms, which must stay unchanged until the chosen room has been read.
    std::vector<const eng::Bounds*> zone;
    for (const auto& r : rooms)
        if (InWalkZone(r.center)) zone.push_back(&r);
    const eng::Bounds* room = nullptr;
    if (zone.empty()) {
        const auto& info = unit.Model() ? unit.Model()->info : nullptr;
        eng::Log::error(eng::format("No any found walk room! Restrict level: {0}", info ? info->walkRestrict : 0.0f));
        room = &rooms[static_cast<size_t>(rnd.range(0, static_cast<int32_t>(rooms.size())))];
    } else {
        room = zone[static_cast<size_t>(rnd.range(0, static_cast<int32_t>(zone.size())))];
    }
    auto a = std::make_shared<AIActionTarget>(unit);
    a->targetPosition = GetRandomPosition(*room, 0.7f);
    a->waitOnReach = 5;
    PushAction(a);
}

void AIBehaviourState::Tick(Unit& unit, float deltaTime) {
    BaseBehaviourState::Tick(unit, deltaTime);
    // Stands before the fixed-move return, so a usage whose time is up ends even if the guard
    // counts as fixed while using.
    if (currentUsing && action && action->CheckEnd()) PushAction(nullptr);
    if (mode >= AIMode::Follow)
        if (ObjectDetectorBase* d = unit.viewDetector.get()) d->SetDetectionValue(1, true);
    if (isFixMoveProccess()) return;
    ProccessMode();
    Unit* target = enemyTarget.get();
    if (mode == AIMode::Attack && unit.combat && attackTargetTick.Check() && target) {
        const float range = unit.combat->attackRange();
        const glm::vec3 goal = cantSeeEnemy() ? enemyLastSeePosition : target->transform().position();
        if (glm::length(target->transform().position() - unit.transform().position()) > range) {
            auto a = std::make_shared<AIActionTarget>(unit);
            a->targetPosition = goal;
            // Aims inside the range: for a range of 10 the walk ends within 8.5, which leaves
            // slack before another chase is needed.
            a->targetDistance = 0.85f * range;
            PushAction(a);
        }
    }
    if (!action || action->CheckEnd()) {
        // In Attack a finished action is not replaced here; the chase above supplies the next one
        // when the target is out of range.
        if (mode == AIMode::Attack) {
        } else if (mode == AIMode::Follow) {
            // The remembered place is visited once. After that the search draws points in nearby
            // rooms until a new place clears the flag or Follow runs out.
            if (!enemyLastPositionSeen) {
                auto a = std::make_shared<AIActionTarget>(unit);
                a->targetPosition = enemyLastSeePosition;
                a->waitOnReach = 1;
                PushAction(a);
                enemyLastPositionSeen = true;
            } else if (auto room = GetNearestRoom(enemyLastSeePosition)) {
                auto a = std::make_shared<AIActionTarget>(unit);
                a->targetPosition = GetRandomPosition(*room, 0.9f);
                a->waitOnReach = 0.5f;
                PushAction(a);
            }
        } else {
            PushPatrolAction(unit);
        }
    }
    if (action && !action->CheckReachTarget()) ProcessMovement();
}

void AIBehaviourState::ProcessMovement() {
    Unit* u = self.get();
    if (!u || !action) return;
    const glm::vec3 position = u->transform().position();
    const glm::vec3 target = action->targetPosition.value_or(position);
    AiPathFinder* path = u->pathFinder.get();
    const eng::LayerMask mask = u->setup ? u->setup->walkObstacleMask : 0;
    // The choice between straight walk and path is made once and kept in navState until PushAction
    // or MoveStop resets it.
    if (navState == NavigateState::None) {
        const glm::vec3 offset = target - position;
        const float distance = glm::length(offset);
        // Horizontal sweep from 1 m up: the floor must not count as an obstacle.
        const glm::vec3 flat(offset.x, 0.0f, offset.z);
        const bool blocked = distance > eng::kNormalizeEpsilon &&
                             eng::Physics::sphereCast(position + eng::kUp, 1.0f, eng::normalized(flat),
                                                      glm::length(flat), mask).has_value();
        if (blocked) {
            navState = NavigateState::NavPath;
            if (path) path->CalculatePath(target);
            if (!path || !path->PathIsValid(0)) {
                navState = NavigateState::None;
                // A point without a path counts as arrival, so the action runs its wait and ends
                // instead of asking for the same path each tick.
                action->MarkWayReached(true);
                return;
            }
        } else {
            navState = NavigateState::Point;
        }
    }
    const float arrive = action->targetDistance.value_or(0.5f);
    const bool pathLost = navState == NavigateState::NavPath && (!path || !path->PathIsValid(0));
    // On a path, nearness alone is not enough: the point may lie behind a wall, so it must also be
    // in view.
    const bool close = glm::length(target - position) <= arrive &&
                       (navState == NavigateState::Point || u->CheckRaycastCanSee(target));
    if (pathLost || close) {
        MoveStop();
        action->MarkWayReached(pathLost);
        return;
    }
    std::optional<glm::vec3> next = target;
    if (navState == NavigateState::NavPath && path) next = path->GetPathPosition();
    MoveTo(next.value_or(target), (u->config ? u->config->baseSpeed : 3.0f) * stats.moveSpeed);
    MoveObstacleAdjust();
}

// One object is created on first use and then moved, so pointers returned earlier also show the
// latest point.
eng::Transform* AIBehaviourState::Marker(glm::vec3 at) {
    if (!__lootTargetHackGO) {
        eng::Object& o = eng::createObject("__lootTarget");
        __lootTargetHackGO = eng::Handle<eng::Transform>(o.transform());
    }
    __lootTargetHackGO->setPosition(at);
    return __lootTargetHackGO.get();
}

eng::Transform* AIBehaviourState::GetCustomLookTarget() {
    Unit* u = self.get();
    if (!u || (u->combat && u->combat->isAttackProccess())) return nullptr;
    const float now = Now();
    // A report from the last 5 s outranks the walk goal, which itself counts only when nearer than
    // 5 or in the action's first 3 s.
    if (mode > AIMode::Casual && now - enemyLastSeeTime < 5) return Marker(enemyLastSeePosition);
    if (action && action->targetPosition && !action->reached()) {
        const glm::vec3 p = *action->targetPosition;
        if (glm::length(p - u->transform().position()) < 5 || now - action->startTime < 3) return Marker(p);
    }
    return nullptr;
}

void AIBehaviourState::ReleaseMarker() {
    if (eng::Transform* t = __lootTargetHackGO.get()) eng::destroy(t->object());
    __lootTargetHackGO = nullptr;
}

void AIBehaviourState::OnEnter(Unit& unit) {
    BaseBehaviourState::OnEnter(unit);
    if (ObjectDetectorBase* d = unit.viewDetector.get()) {
        // Subscribing happens here because weak_from_this is still empty in the constructor. The
        // weak capture keeps the detector's event from prolonging the state's life.
        std::weak_ptr<BaseBehaviourState> weak = weak_from_this();
        spottedHandler_ = d->ObjectSpottedEvent.add([weak](ObjectDetectorBase& view, DetectableObject& detected) {
            if (auto s = std::dynamic_pointer_cast<AIBehaviourState>(weak.lock())) s->ViewOnObjectSpotted(view, detected);
        });
        subscribedDetector_ = eng::Handle<ObjectDetectorBase>(*d);
    }
}

void AIBehaviourState::OnEnd(Unit& unit, bool success) {
    BaseBehaviourState::OnEnd(unit, success);
    // Unsubscribes from the detector remembered in OnEnter, since the unit's current one may
    // differ by now.
    if (ObjectDetectorBase* d = subscribedDetector_.get()) d->ObjectSpottedEvent.remove(spottedHandler_);
    subscribedDetector_ = nullptr;
    if (MainFOVGenerator* cone = unit.view.get()) cone->object().setActive(false);
    ReleaseMarker();
}

} // namespace game
