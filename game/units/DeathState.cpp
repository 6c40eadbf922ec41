/*
 * Plays out a unit's death: drops a copy of its weapon, empties its hands, freezes the ragdoll and
 * finally deactivates the body. Entering spawns two independent coroutines, which hold the unit by
 * handle because it may vanish while they wait. The alive_ token ties the body routine to this
 * stay in the state: leaving resets it, and a routine still waiting then stops.
 */
#include "game/units/DeathState.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "game/units/Avatar.h"
#include "game/units/CombatMediator.h"
#include "game/units/EquipAvatar.h"
#include "game/units/ISpyField.h"
#include "game/units/IUnitViews.h"
#include "game/units/Unit.h"

namespace game {

void DeathState::OnEnter(Unit& unit) {
    BaseState<Unit>::OnEnter(unit);
    alive_ = std::make_shared<const bool>(true);
    // Must precede EquipSet(nullptr), because the drop copies the model the unit is still holding.
    eng::spawn(TryDropWeapon(eng::Handle<Unit>(unit)));
    unit.EquipSet(nullptr);
    eng::spawn(BodyRoutine(eng::Handle<Unit>(unit), alive_));
}

// Undoes the death for a unit that leaves this state: the token goes first, then the ragdoll is
// unfrozen and switched off, and the UI hidden by the killing hit returns.
void DeathState::OnEnd(Unit& unit, bool success) {
    BaseState<Unit>::OnEnd(unit, success);
    alive_.reset();
    if (Avatar* a = unit.avatar.get()) {
        a->FreezeRagdoll(false, false);
        a->EnableRagdoll(false, std::nullopt);
    }
    if (unit.ui) unit.ui->object().setActive(true);
}

eng::Task<void> DeathState::BodyRoutine(eng::Handle<Unit> unit, std::weak_ptr<const bool> alive) {
    co_await CombatMediator::Wait(kFreezeDelay);
    Unit* u = unit.get();
    // A player's body is neither frozen nor deactivated here.
    if (!u || u->isPlayer || alive.expired()) co_return;
    if (Avatar* a = u->avatar.get()) a->FreezeRagdoll(true, true);
    co_await eng::delayMs(kRemoveDelayMs);
    u = unit.get();
    // Both conditions are tested again after the second wait; without that, a unit revived in
    // between would be switched off.
    if (!u || alive.expired()) co_return;
    u->object().setActive(false);
}

eng::Task<void> DeathState::TryDropWeapon(eng::Handle<Unit> unit) {
    Unit* u = unit.get();
    if (!u) co_return;
    EquipAvatar* rig = u->equipment.element().get();
    EquipModel* model = rig ? rig->equip.element().get() : nullptr;
    eng::Collider* collider = model ? model->object().getComponentInChildren<eng::Collider>(true) : nullptr;
    // No equipment, model or collider means nothing is dropped.
    if (!collider) co_return;
    ISpyField* f = u->field();
    eng::Object* parent = f ? &f->object() : nullptr;
    EquipModel& copy = eng::instantiate(*model, model->transform().position(), model->transform().rotation(), parent);
    eng::Handle<eng::Object> copyObject(copy.object());
    auto* copyCollider = copy.object().getComponentInChildren<eng::Collider>(true);
    // The collider stays off for the first 200 ms so that the weapon can leave the body without
    // bumping into it.
    if (copyCollider) copyCollider->setEnabled(false);
    auto* body = copy.object().getComponent<eng::Rigidbody>();
    if (!body) body = &copy.object().addComponent<eng::Rigidbody>();
    body->setMass(20);
    body->setIsKinematic(false);
    eng::Random& rnd = eng::Random::instance();
    const glm::vec3 unitCentre = u->transform().position() + eng::kUp;
    // The push is mostly upward and slightly back over the unit. For a weapon offset of (0.5, 0,
    // 0) from the centre it is (-0.1, 1.5, 0) plus up to 0.5 of random scatter, then tripled.
    const glm::vec3 push = eng::kUp * 1.5f - (copy.transform().position() - unitCentre) * 0.2f + rnd.insideUnitSphere() * 0.5f;
    body->addForce(push * 3.0f, eng::ForceMode::VelocityChange);
    const glm::vec3 r = rnd.insideUnitSphere();
    body->addTorque(glm::vec3(r.x * 15, r.y * 0.5f * 15, r.z * 15), eng::ForceMode::VelocityChange);
    // Removal is scheduled before the wait, so the copy goes after six seconds whatever happens to
    // the unit or the state.
    eng::destroy(copy.object(), 6.0f);
    co_await eng::delayMs(200);
    // The copy may have been destroyed during the wait, hence the handle instead of the reference.
    if (!copyObject) co_return;
    if (auto* c = copyObject->getComponentInChildren<eng::Collider>(true)) c->setEnabled(true);
}

} // namespace game
