/*
 * Builds the floors of a run one at a time and fills them. StartGame stores the screen and the run
 * state, then Rebuild clears the old floor, derives the seed, generates the map and adds the
 * player, guards, goals and loot in that order. These steps share the generator in options_, so
 * the sequence of draws is part of the floor: adding, removing or moving a draw changes what
 * follows for the same seed. The unit and drop lists are created in awake and used unchecked, so
 * awake must come before StartGame.
 */
#include "game/field/SpyField.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"
#include "game/field/SpyFieldRules.h"
#include "game/level/AmbientLightingController.h"
#include "game/level/CinematicController.h"
#include "game/level/LevelGenerator.h"
#include "game/mission/ContractStatic.h"
#include "game/mission/FloorGoalsPlacement.h"
#include "game/units/IGameFieldClearable.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"

namespace game {

namespace {
constexpr int kSpawnTries = 5;
// Radius of the free space a guard needs. The test sphere is centred 1 above the ground, so it
// spans heights 0.5 to 1.5 and does not touch the ground itself.
constexpr float kSpawnClearance = 0.5f;
constexpr float kExpLootChance = 0.25f;
constexpr float kFakeSafeChance = 0.2f;
constexpr float kBossCaseChance = 0.5f;
constexpr float kBasicLootIconScale = 0.85f;
} // namespace

void SpyField::awake() {
    units_ = std::make_unique<UnitsList>(eng::Handle<ISpyField>(*this));
    drops_ = std::make_unique<DropsList>(eng::Handle<SpyField>(*this));
}

bool SpyField::Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

ICinematicController* SpyField::cinematic() { return CinematicController::Instance(); }

bool SpyField::StartGame(eng::Handle<IGameScreenField> screen) {
    // The screen is read before its handle is moved into game. Without a screen the state gets no
    // context, and Rebuild then logs the problem and returns false.
    IGameScreenField* owner = screen.get();
    game = std::move(screen);
    state = GameState::Create(owner ? owner->Model() : nullptr);
    object().setActive(true);
    return Rebuild(false);
}

void SpyField::ClearFloor() {
    // Raised before anything is destroyed, so that work holding the old number fails
    // IsCurrentBuild from here on.
    ++buildNumber;
    units_->Clear(true);
    drops_->Clear(true);
    playerUnit = {};
    for (IGameFieldClearable* clearable : object().getComponentsInChildren<IGameFieldClearable>(true)) clearable->Clear();
    if (auto* cinematic = CinematicController::Instance()) cinematic->End();
}

// The old floor is cleared before the checks, so a false result leaves the field empty rather than
// showing the previous floor.
bool SpyField::Rebuild(bool hardRandom) {
    ClearFloor();
    LevelGenerator* generator = levelGenerator.get();
    if (!state || !state->context || !state->contract() || !state->milestone || !state->contract()->options) {
        eng::Log::error("Can't build a floor: the run has no contract with an active stage");
        return false;
    }
    if (!generator || !contractsConfig) {
        eng::Log::error("Can't build a floor: the field has no level generator or contracts");
        return false;
    }
    const ContractData& contract = *state->contract();
    const ContractOptions& contractOptions = *contract.options;
    const ContractData::Milestone& milestone = *state->milestone;
    const int32_t f = state->floor;

    const AreasConfig::AreaInfo* area = areasConfig ? contractOptions.GetArea(*areasConfig) : nullptr;
    if (auto* lighting = AmbientLightingController::Instance(); area && lighting) lighting->ApplyLighting(area->color);

    // The same seeds, contract and floor counters give the same seed again, which makes a floor
    // repeatable; hardRandom gives that up for a fresh number.
    const int32_t seed = hardRandom ? eng::Random::instance().fresh().next()
                                    : SpyFieldRules::FloorSeed(basicSeed, contractSeed, contract.index,
                                                               state->previosAllFloors, state->floor);
    options_ = std::make_shared<GenerateOptions>(seed);
    options_->floor = f;
    // Floors count from 0: with subtasksCount 3, floors 0 and 1 are common and floor 2 is final.
    options_->isFinalFloor = f >= milestone.subtasksCount - 1;
    eng::SeededRandom& gen = options_->random;
    eng::Log::info(eng::format("Floor {0} of contract {1}: seed {2}", f, contract.index, seed));

    // The height must be set before StartGenerate, and levelBounds must be read after it, because
    // guard positions are picked inside those bounds.
    generator->mapHeight = SpyFieldRules::MapHeight(contractOptions.floorSize, options_->isFinalFloor, gen);
    generator->StartGenerate(options_);
    // Drops a request left over from a prop broken on the previous floor, since the map has just
    // been generated anew.
    needRebuildNavMesh = false;
    levelBounds = generator->GetLevelBounds();

    const bool final = options_->isFinalFloor;
    // The choice by hardness comes first, even when the milestone names its own goals. An unset,
    // empty or unknown key leaves that choice in place.
    const FloorGoalsConfig* goals = ContractStatic::GetValueByDiff(
        final ? contractsConfig->goalsValuesFinal : contractsConfig->goalsValues, contractOptions.hardnessOptions, &gen);
    const std::optional<std::string>& overrideKey = final ? milestone.targetKey : milestone.commonKey;
    if (overrideKey && !overrideKey->empty())
        if (const FloorGoalsConfig* keyed = contractsConfig->TryGetGoalByKey(*overrideKey)) goals = keyed;
    const UnitSetConfig* unitSet = ContractStatic::GetValueByDiff(
        final ? contractsConfig->unitsSetsValuesFinal : contractsConfig->unitsSetsValues, contractOptions.hardnessOptions,
        &gen);

    // Must precede the entry elevator's setup below, which is handed the player's unit.
    SpawnPlayer(f);

    // A height of 10 is the neutral size: a map 14 high gives 1.4, which scales both the guard
    // counts and the level range.
    const float sizeMod = static_cast<float>(generator->mapHeight) / 10.0f;
    eng::Log::info(eng::format("Level Size modifier : {0}>{1} size => {2}", contractOptions.floorSize,
                               generator->mapHeight, sizeMod));
    const glm::vec2 levelRange = SpyFieldRules::EnemyLevelRange(
        contractOptions.floorLevelGrow, contractOptions.floorLevelEndPow, contractOptions.unitLevelBase, sizeMod, f);
    if (unitSet) {
        // An unknown set key is logged and the floor is still built, only without guards.
        auto sets = enemySets.find(unitSet->key);
        if (sets != enemySets.end())
            SpawnEnemies(sets->second, sizeMod, levelRange);
        else
            eng::Log::error("No enemy set '" + unitSet->key + "' on the field");
    }

    // Gathered after the guards are spawned, because they can carry goals too. PlaceBossCases
    // reuses the same list.
    const std::vector<IGoalsTargetObject*> candidates = GoalCandidates();
    if (goals && goalMarkers)
        FloorGoalsPlacement::Place(*goals, candidates, gen, [&](IGoalsTargetObject& carrier, std::shared_ptr<GoalItem> goal) {
            goalMarkers->PushGoal(carrier, std::move(goal));
        });

    if (Elevator* entry = generator->entryElevator.get()) eng::spawn(entry->Setup(*this, true, playerUnit.get()));
    if (Elevator* exit = generator->exitElevator.get()) eng::spawn(exit->Setup(*this, false, nullptr));

    if (goalMarkers) {
        // Basic loot comes after the floor goals, as both loot steps skip a carrier that already
        // has a marker.
        PlaceBasicLoot(gen);
        PlaceBossCases(candidates, gen);
    }
    int32_t guards = 0;
    for (Unit& u : *units_) guards += u.isEnemy();
    eng::Log::info(eng::format("Floor {0} built: map height {1}, {2} rooms, {3} guards", f, generator->mapHeight,
                               static_cast<int32_t>(generator->RoomsList().size()), guards));
    // Told last, when units, goals and loot are in place. The elevator setups were spawned as
    // separate tasks and may still be running.
    if (IGameScreenField* screen = game.get()) screen->OnStartFloor();
    return true;
}

void SpyField::SpawnPlayer(int32_t floor) {
    Unit* prefab = unitPlayerPrefab.get();
    LevelGenerator* generator = levelGenerator.get();
    if (!prefab || !generator) return;
    auto person = std::make_shared<PersonUnitValue>();
    person->avatar = unitPlayerAvatar;
    person->stats = playerStats;
    // The player gets a fixed level from the run state and no level range; SpawnEnemies does the
    // reverse and passes a range and the floor's generator.
    auto model = std::make_shared<SpyEntityModel>(eng::Handle<ISpyField>(*this), person, playerSetup, std::nullopt,
                                                  state->playerLevel, playerStats, nullptr);
    // The entry elevator's spawn point is preferred; the generator's own position is used when the
    // elevator or its point is absent.
    const Elevator* entry = generator->entryElevator.get();
    const eng::Transform* point = entry ? entry->spawnPoint.get() : nullptr;
    const glm::vec3 at = point ? point->position() : generator->GetPlayerSpawnPosition();
    Unit& player = units_->Append(model, *prefab, &transform(), at, transform().rotation(), true);
    playerUnit = eng::Handle<Unit>(player);
    if (StatsMediator* stats = player.stats.get()) {
        // Each floor creates a new player unit, so health and experience are carried over from the
        // run state. On floor 0 the unit keeps the values it was created with.
        if (floor > 0) {
            stats->health = state->playerHealth;
            stats->expCurrent = state->playerExp;
        }
        // Armor and muffler are only added here, on floor 0 as well; an unset value in the state
        // does not take them away.
        if (state->hasArmor) stats->hasArmor = true;
        if (state->mufflerPower > 0) stats->mufflerPower = state->mufflerPower;
    }
}

void SpyField::SpawnEnemies(const std::vector<std::shared_ptr<UnitSet>>& sets, float sizeMod, glm::vec2 levelRange) {
    Unit* prefab = unitPrefab.get();
    if (!prefab) return;
    eng::SeededRandom& gen = options_->random;
    for (const auto& set : sets) {
        const int32_t n = SpyFieldRules::UnitsCount(set->count, sizeMod);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t pick = gen.next(0, static_cast<int32_t>(set->persons.size()));
            if (set->persons.empty()) continue;
            auto person = set->persons[static_cast<size_t>(pick)]->GetValue(&gen);
            auto model = std::make_shared<SpyEntityModel>(eng::Handle<ISpyField>(*this), person, set, levelRange,
                                                          std::nullopt, person->stats, &gen);
            units_->Append(model, *prefab, &transform(), RandomLevelPosition(*set), transform().rotation(), true);
        }
    }
}

// Tries up to kSpawnTries points and returns the first free one. If all are blocked, the last
// point is returned after an error is logged, so the unit still spawns. The global generator is
// used rather than the floor's, so the number of retries does not shift the seeded draws that
// follow.
glm::vec3 SpyField::RandomLevelPosition(const UnitSet& set) const {
    auto& random = eng::Random::instance();
    const glm::vec3 lo = levelBounds.min(), hi = levelBounds.max();
    const float depth = hi.z - lo.z;
    // walkRestrict cuts a share off the low-z end of the level. With z from 0 to 40 and
    // walkRestrict 0.25 the band is 30, so z is drawn from 10 to 40.
    const float band = set.walkRestrict > 0 ? depth * (1 - set.walkRestrict) : depth;
    glm::vec3 p{0.0f};
    for (int i = 0; i < kSpawnTries; ++i) {
        p = glm::vec3(random.range(lo.x, hi.x), 0.0f, random.range(hi.z - band, hi.z));
        if (!eng::Physics::checkSphere(p + glm::vec3(0, 1, 0), kSpawnClearance, obstacleMask)) return p;
    }
    eng::Log::error("Failed to find a valid position for unit.");
    return p;
}

// The order is units, then props, then elevators, with the player left out. It has to stay stable,
// because PlaceBossCases draws from the seeded generator while walking it. Without an environment
// holder only the units are returned.
std::vector<IGoalsTargetObject*> SpyField::GoalCandidates() const {
    std::vector<IGoalsTargetObject*> out;
    for (Unit& u : *units_)
        if (!u.isPlayer) out.push_back(&u);
    LevelGenerator* generator = levelGenerator.get();
    eng::Object* holder = generator ? generator->environmentHolder.get() : nullptr;
    if (!holder) return out;
    for (EnvironmentElement* e : holder->getComponentsInChildren<EnvironmentElement>()) out.push_back(e);
    for (Elevator* e : holder->getComponentsInChildren<Elevator>()) out.push_back(e);
    return out;
}

// Gives unmarked props of the listed kinds a loot marker. Needs goalMarkers to be set, which
// Rebuild checks before calling.
void SpyField::PlaceBasicLoot(eng::SeededRandom& gen) {
    LevelGenerator* generator = levelGenerator.get();
    eng::Object* holder = generator ? generator->environmentHolder.get() : nullptr;
    if (!holder) return;
    for (EnvironmentElement* prop : holder->getComponentsInChildren<EnvironmentElement>()) {
        const std::string& key = prop->key;
        const bool exp = Contains(envTypesExp, key), heal = Contains(envTypesHeal, key), money = Contains(envTypesMoney, key);
        if (!(exp || heal || money) || goalMarkers->GetGoal(prop->object())) continue;
        // A key in several lists takes the money icon over the heal icon over the exp icon, but
        // being in the exp list still lowers its chance to 0.25.
        const float chance = exp ? kExpLootChance : 1.0f;
        std::string icon = exp ? envIcoExp : std::string();
        if (heal) icon = envIcoHeal;
        if (money) icon = envIcoMoney;
        // Props with chance 1 skip the draw altogether, so moving a kind into or out of the exp
        // list shifts the later random results of the floor.
        if (chance < 1 && !(gen.nextDouble() < kExpLootChance)) continue;
        auto goal = std::make_shared<GoalItem>();
        goal->icon = icon;
        goal->isBasicLoot = true;
        // Only a safe gets a drop item here; other props get just an icon. The key must also be in
        // one of the three lists to get this far. About one safe in five is a fake.
        if (key == "safe") {
            goal->dropItem = std::make_shared<DropItem>(dropCrystal, 1);
            goal->isSecret = true;
            goal->isFake = gen.nextDouble() < kFakeSafeChance;
        }
        if (IGoalMarker* marker = goalMarkers->PushGoal(*prop, goal)) marker->ScaleIcon(kBasicLootIconScale);
    }
}

void SpyField::PlaceBossCases(const std::vector<IGoalsTargetObject*>& candidates, eng::SeededRandom& gen) {
    for (IGoalsTargetObject* c : candidates) {
        // A boss that already carries a floor goal is skipped before the draw, so it uses up no
        // random number.
        if (c->GetTargetType() != TargetType::Enemy || c->GetTargetKey() != "boss" || goalMarkers->GetGoal(c->targetObject()))
            continue;
        if (!(gen.nextDouble() < kBossCaseChance)) continue;
        auto goal = std::make_shared<GoalItem>();
        goal->isBasicLoot = true;
        goal->isHidden = true;
        goal->dropItem = std::make_shared<DropItem>(dropCase, 1);
        goalMarkers->PushGoal(*c, goal);
    }
}

} // namespace game
