/*
 * Assembles one character and carries it through death and revival. Prepare builds it in a fixed
 * order: setup and config, avatar, the combat and stats mediators, then the first behaviour state.
 * OnDeath puts the death state on top and reports to the field; Respawn answers it with a fresh
 * living state. The other methods change the rig in hand, test sight, and keep or drop loot. The
 * field comes from the model's owner and may be absent, so each use of it is checked.
 */
#include "game/units/Unit.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/entities/AiPathFinder.h"
#include "game/entities/JoystickView.h"
#include "game/fov/DetectableObject.h"
#include "game/loot/DropItem.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/fov/ObjectDetectorBase.h"
#include "game/units/AIBehaviourState.h"
#include "game/units/Avatar.h"
#include "game/units/CombatMediator.h"
#include "game/units/DeathState.h"
#include "game/units/EquipAvatar.h"
#include "game/units/IGameScreen.h"
#include "game/units/IGoalView.h"
#include "game/units/ISpyField.h"
#include "game/units/IUnitSounds.h"
#include "game/units/IUnitViews.h"
#include "game/units/IUsageObject.h"
#include "game/units/PlayerBehaviourState.h"
#include "game/units/StatsMediator.h"
#include "game/units/UnitsSetupConfig.h"

namespace game {

ENG_REGISTER_COMPONENT(Unit);

namespace {
constexpr float kEyeHeight = 1.0f;
constexpr float kOutsideHeight = -2.0f;
} // namespace

ISpyField* Unit::field() const {
    const auto& m = Model();
    return m ? m->owner.get() : nullptr;
}

bool Unit::isOutsideTheBuilding() const { return transform().position().y < kOutsideHeight; }

std::shared_ptr<BaseBehaviourState> Unit::Bev() const { return CurrentBehaviourState<BaseBehaviourState>(); }
std::shared_ptr<BaseBehaviourState> Unit::GetCurrentState() const {
    return behaviour() ? std::dynamic_pointer_cast<BaseBehaviourState>(behaviour()->active()) : nullptr;
}

void Unit::Prepare() {
    ISpyField* f = field();
    if (f) setup = f->unitsSetup();
    if (!setup) setup = std::make_shared<UnitsSetupConfig>();
    config = Model() ? Model()->stats : nullptr;
    if (!config) config = std::make_shared<StatsUnitConfig>();
    // Only the player starts visible to detection. OnDeath flips the flag for both kinds, so a
    // dead guard becomes visible and a dead player does not.
    if (detectable) detectable->SetIsInvisible(!isPlayer);

    // A person without looks still fights: the unit is built without an avatar.
    const eng::Handle<Avatar> avatarPrefab = Model() ? Model()->avatar : eng::Handle<Avatar>();
    if (avatarPrefab) {
        Avatar& made = eng::instantiate(*avatarPrefab, &object());
        made.transform().setLocalPosition(glm::vec3(0.0f));
        made.transform().setLocalRotation(eng::identityRotation());
        made.transform().setLocalScale(glm::vec3(kAvatarScale));
        avatar = eng::Handle<Avatar>(made);
        made.Init(*this);
    } else {
        eng::Log::warning("Unit '" + object().name() + "' has no avatar template: built without one");
    }
    pathFinder = eng::Handle<AiPathFinder>(getComponent<AiPathFinder>());

    // The mediators come after config and setup, since StatsMediator reads both in its constructor
    // to fill health and apply the starting levels.
    combat = RegisterMediator(std::make_shared<CombatMediator>(*this));
    stats = RegisterMediator(std::make_shared<StatsMediator>(*this));
    PushLivingState();
    if (ui) ui->Bind(*this);
    // Starting levels are added with no experience, which skips the resize in CheckExpAndUpgrade,
    // so the size is set here.
    ProcessAvatarLevelSize();
    if (outline) outline->refresh();
}

void Unit::PushLivingState() {
    if (isPlayer) behaviour()->Push(std::make_shared<PlayerBehaviourState>(*this), true);
    else behaviour()->Push(std::make_shared<AIBehaviourState>(*this), true);
}

void Unit::ProcessAvatarLevelSize() {
    Avatar* a = avatar.get();
    if (!a) return;
    // Replaces the current scale instead of multiplying it, so repeated calls don't compound:
    // scaleBase 1.1 gives 1.43.
    const glm::vec3 scale(a->scaleBase * kAvatarScale);
    a->transform().setLocalScale(scale);
    // The holder may be the unit's own transform; scaling that would scale the avatar under it a
    // second time.
    if (eng::Transform* holder = equipment.holder.get(); holder && holder != &transform()) holder->setLocalScale(scale);
}

void Unit::OnDeath() {
    // The usage spot must be freed before the push, while Bev still gives the living state that
    // holds it.
    if (auto bev = Bev(); bev && bev->currentUsing) bev->currentUsing->SetSubjectUsing(nullptr);
    behaviour()->Push(std::make_shared<DeathState>(), true);
    if (detectable) detectable->SetIsInvisible(isPlayer);
    ISpyField* f = field();
    if (!f) return;
    if (isPlayer) {
        if (IGameScreen* screen = f->gameScreen()) screen->OnPlayerDied(*this);
        return;
    }
    if (IGoalView* goal = f->GetGoal(object())) f->OnGoalCollected(*goal, false);
    if (f->IsAllEnemyKilled()) f->ClearingFloorCollecting();
}

void Unit::Respawn() {
    // Does nothing unless the death state is active, so a second call can't stack another living
    // state.
    if (!std::dynamic_pointer_cast<DeathState>(behaviour()->active())) return;
    glm::vec3 p = transform().position();
    // The unit gets up where its body lies, as the hip bone may be away from the unit's own
    // position. The height is then set to 0.5.
    if (Avatar* a = avatar.get(); a && a->hipBone) p = a->hipBone->position();
    p.y = 0.5f;
    transform().setPosition(p);
    // AppendHealth ignores a dead unit unless forced.
    stats->AppendHealth(stats->maxHealth(), true, true);
    PushLivingState();
    if (detectable) {
        detectable->SetIsInvisible(!isPlayer);
        // A player killed in a hiding spot would keep its cover after revival.
        detectable->ChangeDetectionRate(1);
    }
    if (Avatar* a = avatar.get()) a->SetAction(0);
    if (ui) ui->SetUsageState(nullptr);
}

// A null param empties the hand, as both templates are then empty. The result speaks of the rig
// alone, not of the weapon model placed in it.
bool Unit::EquipSet(std::shared_ptr<const AttackParams> param) {
    bool changed = false;
    equipment.CheckToChangeView(param ? TemplateComponent<EquipAvatar>(param->prefabAvatar) : eng::Handle<EquipAvatar>(), changed);
    if (EquipAvatar* rig = equipment.element().get())
        rig->SetEquip(param ? Unit::TemplateComponent<EquipModel>(param->prefabWeapon) : eng::Handle<EquipModel>(), *this);
    // Set before the state is told, so that OnEquipChange finds the new weapon on the unit.
    equipmentActive = param;
    if (auto bev = Bev()) bev->OnEquipChange(param);
    if (changed && outline) outline->refresh();
    return changed;
}

bool Unit::EquipAvatarSet(const eng::Handle<EquipAvatar>& prefab) {
    bool changed = false;
    equipment.CheckToChangeView(prefab, changed);
    if (changed && outline) outline->refresh();
    return changed;
}

bool Unit::CheckRaycastCanSee(const Unit& other) const { return CheckRaycastCanSee(other.transform().position()); }

bool Unit::CheckRaycastCanSee(glm::vec3 pos) const {
    const glm::vec3 from = transform().position();
    const glm::vec3 offset = pos - from;
    const float distance = glm::length(offset);
    // At almost no distance the division below would give no usable direction, so the point counts
    // as seen.
    if (distance < eng::kNormalizeEpsilon) return true;
    const eng::LayerMask mask = setup ? setup->obstacleMask : 0;
    // The ray runs parallel to the line between the two positions, 1 m higher at both ends, so on
    // level ground obstacles lower than that don't block it.
    return !eng::Physics::raycast(from + eng::kUp * kEyeHeight, offset / distance, distance, mask);
}

void Unit::AppendDrop(const std::shared_ptr<DropItem>& drop) {
    if (!drop) return;
    // A count below 1 still adds one piece. Kinds match by config pointer, so two equal but
    // separate configs make two entries.
    const int add = std::max(drop->count, 1);
    auto it = std::find_if(loot.begin(), loot.end(), [&](const auto& e) { return e.first == drop->config; });
    if (it == loot.end()) loot.emplace_back(drop->config, add);
    else it->second += add;
    if (ui) ui->RefreshLoot(drop.get(), false);
}

bool Unit::CheckRequiredLoot(const DropItem* drop) const {
    if (!drop) return true;
    auto it = std::find_if(loot.begin(), loot.end(), [&](const auto& e) { return e.first == drop->config; });
    // A kind never taken fails even when the required count is 0.
    return it != loot.end() && it->second >= drop->count;
}

void Unit::DropLoot(const std::shared_ptr<DropItem>& drop, glm::vec3 dir) {
    ISpyField* f = field();
    if (!f || !drop) return;
    if (IDropView* view = f->CreateDrop(drop, nullptr, transform().position())) view->DropAnim(dir, 3);
}

void Unit::OnHit(Unit* attacker, bool isKill, glm::vec3 dir, float showDamage) {
    (void)attacker;
    if (isPlayer) return;
    int count = 0;
    // Integer division, kept within 2 to 7: level 8 gives 2, level 12 gives 4, level 30 gives 7.
    if (isKill) count = std::clamp(stats->level / 3, 2, 7);
    else if (showDamage >= 30 && eng::Random::instance().value() < 0.5f) count = 1;
    ISpyField* f = field();
    for (int i = 0; i < count && f; ++i) DropLoot(f->NewMoneyDrop(), dir);
}

void Unit::SetEnableMiscs(bool enable) {
    const bool alive = stats && stats->isAlive();
    // A dead unit's outline and panel stay off even when enabling.
    if (outline) outline->setEnabled(enable && alive);
    if (ui) ui->object().setActive(enable && alive);
    if (weaponRangeRadiusCanvas)
        weaponRangeRadiusCanvas->object().setActive(enable && combat && combat->shootStats);
}

// For the player the joystick is added to the facing, x to x and y to z. The sum isn't normalised:
// facing +z with input (0, 1) gives a length of 2.
glm::vec3 Unit::GetDirection() {
    glm::vec3 dir = transform().forward();
    if (auto player = CurrentBehaviourState<PlayerBehaviourState>())
        dir += glm::vec3(player->lastInput.x, 0.0f, player->lastInput.y);
    return dir;
}

std::string Unit::GetTargetKey() const {
    const auto& m = Model();
    return m && m->info ? m->info->key : std::string();
}

bool Unit::CheckRequiredLoot(const DropItem& required) const { return CheckRequiredLoot(&required); }

bool Unit::IsFieldCleared() const {
    const ISpyField* f = field();
    return f && f->IsAllEnemyKilled();
}

// The result may be an empty function, and calling that throws, so test it first.
std::function<void()> Unit::PlaySound(const std::string& key) const {
    ISpyField* f = field();
    IUnitSounds* s = f ? f->sounds() : nullptr;
    if (!s) return {};
    return s->Play(key, transform().position());
}

void Unit::onDestroy() {
    // A floor rebuild destroys living guards without closing their states: their marker objects
    // would outlive them.
    if (auto ai = CurrentBehaviourState<AIBehaviourState>()) ai->ReleaseMarker();
    EntityView<SpyEntityModel, Unit>::onDestroy();
}

} // namespace game
