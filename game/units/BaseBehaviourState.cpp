/*
 * Runs forced moves, hit reactions, look targets and usage spots for a unit's behaviour. Forced
 * moves share one slot, fixMoveProccess: starting a new one disposes the old one first, whether it
 * goes through MoveTo or through a position tween. Entering a spot opens a tween move that stays
 * open, and leaving it starts another that closes it. Routines that wait hold weak pointers or
 * handles and read them again afterwards, because the unit, the spot or the move may have gone in
 * the meantime.
 */
#include "game/units/BaseBehaviourState.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/fov/DetectableObject.h"
#include "game/units/AIBehaviourState.h"
#include "game/units/Avatar.h"
#include "game/units/CombatMediator.h"
#include "game/units/IGoalView.h"
#include "game/units/IUnitViews.h"
#include "game/units/IUsageObject.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

namespace {
constexpr float kLookRange = 6.0f;
// At this rate an accumulation of 0.5 is gone after two seconds.
constexpr float kAccumulationFade = 0.25f;  // per second
constexpr int kLootedSpotWaitMs = 2000;

// True for the whole half-space ahead of the unit, not a narrow cone; a point exactly beside it or
// at its own position gives 0 and does not count.
bool InFront(const Unit& u, const eng::Transform& t) {
    return glm::dot(u.transform().forward(), t.position() - u.transform().position()) > 0;
}

void SetKinematic(Unit& u, bool kinematic) {
    if (auto* b = u.getComponent<eng::Rigidbody>()) b->setIsKinematic(kinematic);
}

// The prop holding a usage spot: the spot's parent object (its carrier).
eng::Transform* PropOf(IUsageObject& usage) { return usage.transform().parent(); }
} // namespace

BaseBehaviourState::BaseBehaviourState(Unit& entity) : BaseMovableState<Unit>(entity.transform()), self(entity) {}

// Occupying a usage spot counts as a forced move for the whole stay, even when no move is running.
bool BaseBehaviourState::isFixMoveProccess() {
    return (fixMoveProccess && fixMoveProccess->IsActive()) || static_cast<bool>(currentUsing);
}

// Speeds up to 1 count as standing. The attack routine relies on this when it cancels standing
// shots and adds miss chance.
bool BaseBehaviourState::isMoving() { return glm::length(_velocity) > 1; }

eng::LayerMask BaseBehaviourState::avoidObstacleMask() const {
    const Unit* u = self.get();
    return u && u->setup ? u->setup->walkObstacleMask : 0;
}

void BaseBehaviourState::Update(Unit& unit) {
    BaseMovableState<Unit>::Update(unit);
    if (damageAccumulation > 0)
        damageAccumulation = std::max(0.0f, damageAccumulation - kAccumulationFade * eng::Time::deltaTime());
}

void BaseBehaviourState::Tick(Unit& unit, float deltaTime) {
    BaseMovableState<Unit>::Tick(unit, deltaTime);
    if (checkLookTimeout.Check()) TryFindLookTarget();
}

void BaseBehaviourState::PushLookTarget(eng::Transform* target) {
    lookTarget = target ? eng::Handle<eng::Transform>(*target) : eng::Handle<eng::Transform>();
}

// Picks by priority: a custom target in front, then the current attack target, then one visible
// unit within kLookRange. An attack target behind the unit still blocks the search, so the result
// is then none. The result is pushed even when it is none, which clears an old look target.
void BaseBehaviourState::TryFindLookTarget() {
    Unit* u = self.get();
    if (!u || !u->combat) return;
    eng::Transform* found = nullptr;
    if (eng::Transform* custom = GetCustomLookTarget(); custom && InFront(*u, *custom)) {
        found = custom;
    } else if (Unit* target = u->combat->currentAttackTarget.get()) {
        if (InFront(*u, target->transform())) found = &target->transform();
    } else {
        const auto near = u->combat->FindTargets(u->transform().position(), kLookRange, [u](Unit& other) {
            return InFront(*u, other.transform()) && u->CheckRaycastCanSee(other);
        }, 1);
        if (!near.empty()) found = &near.front()->transform();
    }
    if (auto bev = u->Bev()) bev->PushLookTarget(found);
}

// Turns a hit into a push whose strength drops with recent damage. With health 100, a first hit of
// 30 gives power 0.3 and a push of 0.15 units, then raises the accumulation to 0.1; an equal hit
// right after has power 0.27. A hit of 15 gives 0.15, too weak to move the unit, but it still adds
// to the accumulation.
void BaseBehaviourState::OnHit(Unit* attacker, float damage) {
    Unit* u = self.get();
    if (!u) return;
    if (attacker && u->stats) {
        const float ratio = damage / u->stats->health;
        float power = ratio * (1 - damageAccumulation);
        if (power >= 0.1f) {
            power = std::min(power, 1.0f);
            if (power > 0.2f) {
                const glm::vec3 away = eng::normalized(u->transform().position() - attacker->transform().position());
                FixMoveProccess(u->transform().position() + away * 0.5f * power, 0.1f, std::nullopt, 3.0f, true);
            }
        }
        damageAccumulation += ratio / 3;
    }
    if (eng::Random::instance().value() < 0.7f) u->PlaySound(u->audioNpsHitReaction);
}

// Forces a walk to pos that ends after time seconds. The state must be owned by a shared_ptr, or
// the weak pointer taken here is empty and ending the move cleans up nothing.
void BaseBehaviourState::FixMoveProccess(glm::vec3 pos, float time, std::optional<glm::vec3> lookDirection,
                                         std::optional<float> speed, bool ignoreDirRotation) {
    // The old move goes first because its callback empties fixMoveProccess and clears the
    // direction; disposed later, it would wipe out the new move.
    if (fixMoveProccess) fixMoveProccess->Dispose();
    std::weak_ptr<BaseBehaviourState> weak = weak_from_this();
    auto move = std::make_shared<SimpleDisposable>([weak] {
        if (auto s = weak.lock()) {
            s->fixMoveProccess.reset();
            s->SetDirection(std::nullopt);
        }
    });
    fixMoveProccess = move;
    // The lock outlasts the move by 0.4 s: a knock-back of 0.1 s sets it 0.5 s ahead.
    if (ignoreDirRotation) _lockLastTime = eng::Time::time() + time + 0.4f;
    MoveTo(pos, speed.value_or(4.0f), 0.3f);
    if (lookDirection) SetDirection(lookDirection);
    eng::spawn(EndFixMoveLater(move, static_cast<int>(time * 1000)));
}

// The timer holds the move weakly. Once a newer move has replaced it, the lock fails and the timer
// does not cut the newer one short.
eng::Task<void> BaseBehaviourState::EndFixMoveLater(std::weak_ptr<SimpleDisposable> move, int ms) {
    co_await eng::delayMs(ms);
    if (auto m = move.lock()) m->Dispose();
}

// Slides the transform itself instead of walking it. MoveTo gets no destination and running tweens
// on the transform are killed first, so that they don't compete for the position. Disposing the
// move only kills the tween; unlike FixMoveProccess, it leaves the direction as it is.
eng::Task<void> BaseBehaviourState::FixMoveTween(glm::vec3 pos, float moveTime, std::optional<float> fullTime,
                                                 std::optional<glm::vec3> lookDirection, eng::Ease ease) {
    if (fixMoveProccess) fixMoveProccess->Dispose();
    MoveTo(std::nullopt);
    if (lookDirection) SetDirection(lookDirection);
    const eng::Handle<eng::Transform> t = _transform;
    eng::tween::kill(t);
    eng::Tween tween = eng::tween::to(eng::positionOf(t), pos, moveTime);
    tween.setEase(ease);
    auto move = std::make_shared<SimpleDisposable>([tween]() mutable { tween.kill(); });
    fixMoveProccess = move;
    // Without fullTime the move stays open after the slide. StartUsage wants this: the unit stays
    // held until a later forced move disposes it.
    if (!fullTime) co_return;
    std::weak_ptr<SimpleDisposable> weakMove = move;
    // Dropping the local reference leaves fixMoveProccess as the owner, so a move replaced during
    // the wait can't be locked below. After the wait no member is touched, as the state may be
    // gone.
    move.reset();
    co_await eng::delayMs(static_cast<int>(std::max(*fullTime, moveTime) * 1000));
    if (auto m = weakMove.lock()) m->Dispose();
}

eng::Task<void> BaseBehaviourState::StartUsage(IUsageObject& usage) {
    Unit* u = self.get();
    if (!u) co_return;
    eng::Handle<IUsageObject> usageHandle(usage);
    currentUsing = usageHandle;
    usage.SetSubjectUsing(u);
    lastUsingInteractionTime = eng::Time::time();
    u->EquipSet(nullptr);
    currentProccess = usage.StartProccess(*u);
    if (u->ui) u->ui->SetUsageState(&usage);
    // A kinematic body is not pushed by forces, so physics doesn't fight the slide into the spot.
    SetKinematic(*u, true);
    glm::vec3 point = usage.transform().position();
    std::optional<glm::vec3> facing;
    // Without a usage point the unit goes to the spot's own position and its facing is left alone.
    if (eng::Transform* p = usage.usagePoint()) {
        point = p->position();
        facing = p->forward();
    }
    eng::spawn(FixMoveTween(point, u->isPlayer ? 0.6f : 0.8f, std::nullopt, facing, eng::Ease::InOutSine));
    if (usage.animActionIndex > 0)
        if (Avatar* a = u->avatar.get()) a->SetAction(usage.animActionIndex);
    IGoalView* goal = currentProccess ? currentProccess->Goal() : nullptr;
    // A unit other than the player finds the goal here already passed, so it stays briefly and
    // then leaves by itself through LootedSpotRoutine.
    if (!u->isPlayer && goal && goal->IsPassed()) {
        const std::weak_ptr<BaseBehaviourState> state = weak_from_this();
        eng::Task<void> looted = LootedSpotRoutine(state, usageHandle);
        co_await looted;
    }
}

eng::Task<void> BaseBehaviourState::LootedSpotRoutine(std::weak_ptr<BaseBehaviourState> state,
                                                      eng::Handle<IUsageObject> usage) {
    co_await eng::delayMs(kLootedSpotWaitMs);
    auto s = state.lock();
    if (!s) co_return;
    Unit* u = s->self.get();
    // Comparing the spots catches a unit that left during the wait and entered another one; that
    // second usage must not be ended.
    if (!u || !u->stats || !u->stats->isAlive() || !usage || s->currentUsing != usage) co_return;
    s->EndUsage(false);
    if (auto ai = std::dynamic_pointer_cast<AIBehaviourState>(s))
        ai->PushAlarmSeenMemory(AIBehaviourState::CatchType::UsedObject, nullptr, true, u->transform().position());
}

void BaseBehaviourState::EndUsage(bool withoutAnimation) {
    if (!currentUsing) return;
    eng::spawn(EndUsageRoutine(weak_from_this(), withoutAnimation));
}

eng::Task<void> BaseBehaviourState::EndUsageRoutine(std::weak_ptr<BaseBehaviourState> state, bool withoutAnimation) {
    auto s = state.lock();
    if (!s) co_return;
    Unit* u = s->self.get();
    IUsageObject* usage = s->currentUsing.get();
    if (!u || !usage) co_return;
    const eng::Handle<IUsageObject> usageHandle(*usage);
    if (eng::Transform* prop = PropOf(*usage)) {
        const eng::Handle<eng::Transform> propHandle(*prop);
        eng::tween::punch(eng::localScaleOf(propHandle), glm::vec3(0.07f), 0.2f, 1, 1.0f).setDelay(0.1f);
    }
    // Cleared before the slide, so that a second EndUsage during it returns at once.
    s->currentUsing = nullptr;
    s->currentProccess.reset();
    u->EquipSet(nullptr);
    if (u->ui) u->ui->SetUsageState(nullptr);
    if (u->detectable) u->detectable->ChangeDetectionRate(1);
    if (Avatar* a = u->avatar.get()) a->SetAction(0);
    if (!withoutAnimation) {
        glm::vec3 facing = u->transform().forward();
        facing.y = 0;
        const eng::Handle<Unit> unitHandle = s->self;
        s.reset();
        // The strong pointer keeps the state alive while its member coroutine runs. The unit has
        // no such hold, so it is read again through its handle.
        auto moving = state.lock();
        if (!moving) co_return;
        // A fullTime of 0 is raised to the slide time, so this waits 0.3 s and then closes the
        // move.
        co_await moving->FixMoveTween(usage->ExitPoint(), 0.3f, 0.0f, facing, eng::Ease::InOutSine);
        s = state.lock();
        u = unitHandle.get();
        if (!s || !u) co_return;
    }
    s->lastUsingInteractionTime = eng::Time::time();
    // The spot keeps its subject until the unit has slid out, and only then is it released.
    if (IUsageObject* spot = usageHandle.get()) spot->SetSubjectUsing(nullptr);
    // A unit that died in the meantime is left kinematic here.
    if (u->stats && u->stats->isAlive()) SetKinematic(*u, false);
}

} // namespace game
