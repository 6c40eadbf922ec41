/*
 * Drives the player's unit from the joystick: it walks, uses spots such as hiding places, and
 * turns its back to a near wall when idle. Update reads the input into lastInput and
 * moveTargetPosition, and Tick acts on both. Within Tick, ProcessUsages runs before
 * ProccessSilentMode, which reads the lastProcessingUsage it leaves. CheckMoveToEnemy sets a flag
 * that the next ReadInput uses.
 */
#include "game/units/PlayerBehaviourState.h"

#include "engine/core/Loop.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/entities/CameraFollow.h"
#include "game/entities/JoystickView.h"
#include "game/units/Avatar.h"
#include "game/units/CombatMediator.h"
#include "game/units/ISpyField.h"
#include "game/units/IUnitViews.h"
#include "game/units/IUsageObject.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

namespace {
// Compared with a squared length, so a stick deflection below 0.00001 counts as zero.
constexpr float kZeroInputSqr = 1e-10f;
constexpr float kMoveToEnemyDistance = 2.2f;
constexpr float kUsageReach = 1.2f;
constexpr float kUsageCooldown = 0.6f;

bool IsZero(glm::vec2 v) { return v.x * v.x + v.y * v.y < kZeroInputSqr; }
} // namespace

PlayerBehaviourState::PlayerBehaviourState(Unit& entity) : BaseBehaviourState(entity) {
    if (!targetDotView && entity.dotPrefab) {
        eng::Transform& dot = eng::instantiate(entity.dotPrefab->object(), nullptr).transform();
        targetDotView = eng::Handle<eng::Transform>(dot);
    }
    // The spots are collected at construction, while their views are gathered anew on each
    // OnResume.
    for (IUsageObject* u : eng::findObjectsOfType<IUsageObject>(true))
        if (!u->isRestrictedForPlayer) levelInteractiveObjects.emplace_back(*u);
    CameraFollow::Follow(&entity.transform(), 0.0f);
    if (Avatar* a = entity.avatar.get()) a->SetIdleType(0, false);
}

bool PlayerBehaviourState::IsAttackAvailable() {
    Unit* u = self.get();
    return u && u->stats && u->stats->isAlive();
}

bool PlayerBehaviourState::isMoving() { return !IsZero(lastInput); }

eng::LayerMask PlayerBehaviourState::avoidObstacleMask() const {
    const Unit* u = self.get();
    // Without a setup the mask is empty.
    return u && u->setup ? u->setup->walkObstacleMaskWithoutUnits : 0;
}

void PlayerBehaviourState::OnEquipChange(const ParamsPtr& param) {
    if (Unit* u = self.get())
        if (Avatar* a = u->avatar.get()) a->SetIdleType(param ? 1 : 0, false);
}

void PlayerBehaviourState::OnResume(Unit& unit, bool opening) {
    BaseBehaviourState::OnResume(unit, opening);
    levelInteractiveViews.clear();
    for (IUsageView* v : eng::findObjectsOfType<IUsageView>(true)) levelInteractiveViews.push_back(v->handle());
    _velocity = glm::vec3(0.0f);
    // Called for its side effect: it renews moveTargetPosition from the unit's current position,
    // and the returned input is not needed here.
    ReadInput();
}

// Gives -1 for no input, 0 for a light push and 1 above a length of 0.7.
int PlayerBehaviourState::GetInputSpeedLevel(glm::vec2 input) {
    if (IsZero(input)) return -1;
    return glm::length(input) > 0.7f ? 1 : 0;
}

glm::vec2 PlayerBehaviourState::ReadInput() {
    // Locked input reads as zero and leaves moveTargetPosition as it was.
    if (lockInput) return glm::vec2(0.0f);
    JoystickView* joystick = JoystickView::Static();
    const glm::vec2 v = joystick ? joystick->Value() : glm::vec2(0.0f);
    Unit* u = self.get();
    if (!u) return v;
    const float distance = u->setup ? u->setup->pointerDistance : 2.0f;
    const float level = static_cast<float>(GetInputSpeedLevel(v));
    // With distance 2, a full push aims 1 * 1.25 * 2 = 2.5 ahead and a push of 0.5 aims 0.5 * 1 *
    // 2 = 1 ahead. Zero input, or a guard close ahead, puts the target on the unit itself.
    const glm::vec3 offset = isMoveToEnemy ? glm::vec3(0.0f)
                                           : glm::vec3(v.x, 0.0f, v.y) * (level * 0.25f + 1.0f) * distance;
    moveTargetPosition = u->transform().position() + offset;
    return v;
}

void PlayerBehaviourState::Update(Unit& unit) {
    BaseBehaviourState::Update(unit);
    lastInput = ReadInput();
    if (eng::Transform* dot = targetDotView.get()) {
        dot->setPosition(glm::vec3(moveTargetPosition.x, 0.0f, moveTargetPosition.z));
        dot->object().setActive(!IsZero(lastInput));
    }
}

void PlayerBehaviourState::Tick(Unit& unit, float deltaTime) {
    BaseBehaviourState::Tick(unit, deltaTime);
    ProcessUsages();
    ProccessSilentMode();
    CheckMoveToEnemy();
    if (!isFixMoveProccess()) {
        MoveTo(moveTargetPosition, unit.config ? unit.config->baseSpeed : 3.0f);
        MoveObstacleAdjust();
    }
    if (Avatar* a = unit.avatar.get())
        a->EquipReady(unit.combat && (unit.combat->isAttackProccess() || unit.combat->isAttakingMode()));
}

// Flags a living guard close by in the push direction. ReadInput then drops the offset, so the
// player stops short of the guard instead of pushing into it.
void PlayerBehaviourState::CheckMoveToEnemy() {
    isMoveToEnemy = false;
    Unit* u = self.get();
    ISpyField* f = u ? u->field() : nullptr;
    if (!f || !isMoving()) return;
    const glm::vec3 input(lastInput.x, 0.0f, lastInput.y);
    const glm::vec3 p = u->transform().position();
    for (Unit& guard : f->units()) {
        if (!guard.isEnemy() || !guard.stats || !guard.stats->isAlive()) continue;
        const glm::vec3 offset = guard.transform().position() - p;
        // The dot product uses unnormalised vectors, so distance and push strength count along
        // with the angle. At full push, a guard 2 away and 60 degrees aside gives 1.0 and passes,
        // while 80 degrees gives about 0.35 and fails.
        if (glm::length(offset) <= kMoveToEnemyDistance && glm::dot(input, offset) > 0.5f) {
            isMoveToEnemy = true;
            return;
        }
    }
}

// Handles one spot per tick: a running use ends as soon as the stick moves, and a new one starts
// when the player rests within reach. Battle or the short cooldown blocks both.
void PlayerBehaviourState::ProcessUsages() {
    Unit* u = self.get();
    if (!u || !u->combat || !u->stats) return;
    const bool battle = u->combat->isBattleActive();
    SetUsageEnable(u->stats->isAlive() && !battle);
    const float now = eng::Time::time();
    if (now - lastUsingInteractionTime < kUsageCooldown || battle) {
        lastProcessingUsage = nullptr;
        return;
    }
    if (IUsageObject* using_ = currentUsing.get()) {
        if (!IsZero(lastInput)) {
            lastProcessingUsage = eng::Handle<IUsageObject>(*using_);
            // A start time far ahead fails the check below, so the spot just left cannot start
            // again until StartProccessingElement sets a new time.
            lastProcessingUsageEnterTime = now + 1000;
            EndUsage(false);
        }
        return;
    }
    if (isFixMoveProccess()) return;
    const glm::vec3 p = u->transform().position();
    for (const auto& h : levelInteractiveObjects) {
        IUsageObject* usage = h.get();
        if (!usage || !usage->object().activeInHierarchy() || !usage->IsAvailable()) continue;
        // The first spot in list order that is in reach is taken, not the nearest, and the loop
        // ends with it.
        if (glm::length(usage->transform().position() - p) > kUsageReach) continue;
        if (lastProcessingUsage.get() != usage) StartProccessingElement(usage);
        if (now >= lastProcessingUsageEnterTime && IsZero(lastInput)) {
            // Clearing the element first shrinks the highlighted prop back before the use begins.
            StartProccessingElement(nullptr);
            u->combat->BreakAttackProccess();
            eng::spawn(StartUsage(*usage));
        }
        return;
    }
    StartProccessingElement(nullptr);
}

// Makes a spot the current candidate, or none for null, and highlights the prop that is its
// parent.
void PlayerBehaviourState::StartProccessingElement(IUsageObject* usage) {
    lastProcessingUsage = usage ? eng::Handle<IUsageObject>(*usage) : eng::Handle<IUsageObject>();
    lastProcessingUsageEnterTime = eng::Time::time();
    eng::Transform* prop = usage ? usage->transform().parent() : nullptr;
    // The candidate and its time are already renewed here, so two spots under one prop switch
    // without restarting the highlight.
    if (prop == proccessingUsageElement.get()) return;
    if (eng::Transform* old = proccessingUsageElement.get()) {
        const eng::Handle<eng::Transform> h(*old);
        // Stops a growth still running, so that it does not compete with the shrink on the same
        // scale.
        eng::tween::kill(eng::localScaleOf(h));
        eng::tween::to(eng::localScaleOf(h), glm::vec3(1.0f), 0.2f);
    }
    proccessingUsageElement = prop ? eng::Handle<eng::Transform>(*prop) : eng::Handle<eng::Transform>();
    if (prop) {
        const eng::Handle<eng::Transform> h(*prop);
        eng::tween::to(eng::localScaleOf(h), glm::vec3(1.07f), 0.15f).setEase(eng::Ease::OutBack);
    }
}

void PlayerBehaviourState::SetUsageEnable(bool enable) {
    // ProcessUsages calls this on each tick, so without the early return the tweens would restart
    // every time.
    if (enable == lastUsageViewEnable) return;
    lastUsageViewEnable = enable;
    for (const auto& h : levelInteractiveViews) {
        IUsageView* v = h.get();
        eng::Transform* t = v ? v->uiTransform() : nullptr;
        if (!t) continue;
        const eng::Handle<eng::Transform> th(*t);
        eng::tween::kill(eng::localScaleOf(th));
        eng::tween::to(eng::localScaleOf(th), glm::vec3(enable ? 1.0f : 0.0f), 0.3f)
            .setEase(enable ? eng::Ease::OutBack : eng::Ease::InBack);
    }
}

// Looks for a wall near the player and, when the player is idle, sets the facing away from it.
void PlayerBehaviourState::ProccessSilentMode() {
    Unit* u = self.get();
    if (!u) return;
    const glm::vec3 origin = u->transform().position() + eng::kUp;
    const eng::LayerMask mask = u->setup ? u->setup->walkObstacleMask : 0;
    // Renewed before the early return below, so silentWallDir stays current even when the facing
    // is left alone.
    silentWallDir.reset();
    // The first hit wins: in a corner with walls at +z and +x, the +z wall is taken.
    for (glm::vec3 d : {glm::vec3(0, 0, 1), glm::vec3(0, 0, -1), glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0)})
        if (eng::Physics::raycast(origin, d, silentWallRadius, mask)) {
            silentWallDir = d;
            break;
        }
    // A fixed move or a candidate spot keeps its own facing.
    if (isFixMoveProccess() || lastProcessingUsage) return;
    // A wall at +x gives a facing of -x, and any stick movement drops the direction again.
    if (silentWallDir && !isMoving()) SetDirection(-*silentWallDir);
    else SetDirection(std::nullopt);
}

} // namespace game
