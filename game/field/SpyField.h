#pragma once
// The mission field: holds one run of a contract, builds each floor from its seed (map, props,
// elevators, player, guards, goals and basic loot) and is the hub the floor's units and objects
// report to while it is played.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/tasks/Task.h"
#include "engine/scene/Handle.h"
#include "game/core/UpdateTimeout.h"
#include "game/field/DropViewBase.h"
#include "game/field/IGameScreenField.h"
#include "game/field/IGoalMarker.h"
#include "game/level/GenerateOptions.h"
#include "game/level/ILevelField.h"
#include "game/loot/DropItemConfig.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractsConfig.h"
#include "game/mission/GameState.h"
#include "game/units/StatsUnitConfig.h"
#include "game/units/UnitSet.h"

namespace game {

class AlarmTrigger;
class Avatar;
class DecalShotEffect;
class DetectIndicator;
class LevelGenerator;
class Unit;

class SpyField : public ILevelField {
public:
    using UnitSet = game::UnitSet;
    using DropsList = SubentityList<SpyField, DropViewBase, DropData>;

    // ---- designer-set ----
    std::shared_ptr<UnitSet> playerSetup;
    std::shared_ptr<StatsUnitConfig> playerStats;
    eng::Handle<LevelGenerator> levelGenerator;
    eng::Handle<Unit> unitPrefab, unitPlayerPrefab;
    eng::Handle<Avatar> unitPlayerAvatar;
    eng::LayerMask obstacleMask = 0;
    std::shared_ptr<DropItemConfig> dropCrystal, dropCase, dropMoney, dropMedicine;
    // Drop kinds that stay with the unit carrying them (keys), out of the run's collection.
    std::vector<std::shared_ptr<DropItemConfig>> nonCollectedDrops;
    int32_t basicSeed = 0;
    int32_t contractSeed = 0;
    std::vector<std::string> envTypesExp{"computer", "closet"};
    std::vector<std::string> envTypesHeal{"cooler", "vending"};
    std::vector<std::string> envTypesMoney{"safe"};
    std::string envIcoExp, envIcoHeal, envIcoMoney;
    UpdateTimeout rareTimeout{2.0f};
    // The enemy sets a contract's unit-set choice names, by key.
    std::map<std::string, std::vector<std::shared_ptr<UnitSet>>> enemySets;

    // ---- given by the game manager ----
    std::shared_ptr<ContractsConfig> contractsConfig;
    std::shared_ptr<AreasConfig> areasConfig;
    std::shared_ptr<UnitsSetupConfig> unitsSetupConfig;
    IGoalMarkers* goalMarkers = nullptr;  // the screens' marker placement; none: no markers

    // ---- run time ----
    eng::Handle<Unit> playerUnit;
    eng::Handle<IGameScreenField> game;
    std::shared_ptr<GameState> state;
    bool needRebuildNavMesh = false;
    eng::Bounds levelBounds;
    // Rises with every floor build, so that work started on a floor can tell it is gone.
    int32_t buildNumber = 0;

    // Begins a run for the screen's contract; false (logged) when the contract cannot be played.
    bool StartGame(eng::Handle<IGameScreenField> screen);
    // Builds the state's floor: its seed, or a fresh random one with hardRandom. False (logged) when
    // there is nothing to build: no run, no contract or no active stage.
    bool Rebuild(bool hardRandom);
    // The seeded generator of the floor last built.
    const std::shared_ptr<GenerateOptions>& options() const { return options_; }

    // ISpyField
    const UnitsList& units() const override { return *units_; }
    const std::shared_ptr<UnitsSetupConfig>& unitsSetup() const override { return unitsSetupConfig; }
    eng::Bounds GetLevelBounds() const override { return levelBounds; }
    bool isFinalFloor() const override { return state && state->milestone && state->isFinalFloor(); }
    IGameScreen* gameScreen() override { return game.get(); }
    // The scene's kill-cam, when it has one.
    ICinematicController* cinematic() override;
    IGoalView* GetGoal(eng::Object& carrier) override { return goalMarkers ? goalMarkers->GetGoal(carrier) : nullptr; }

    // ---- the hub while a floor is played ----
    void OnGoalCollected(IGoalView& goal, bool isClearingCollectng) override;
    // Collects the cleared floor's basic loot, nearest first; stops once the floor is rebuilt or closed.
    void ClearingFloorCollecting() override;
    void OnUnitKilled(Unit& unit);
    // Every active marker under the field is basic loot or passed; with every guard dead, goals at
    // the elevator do not count.
    bool IsAllGoalsDone();
    void OnFloorComplete() override;
    void OnBreakElement() override { needRebuildNavMesh = true; }
    void CreateDetectIndicator(glm::vec3 position, float radius) override;
    void CreateAlarmTrigger(glm::vec3 position, float radius) override;
    // Destroys the floor's units and hides the field.
    void CloseGame();
    // A decal under the field, so that the next floor build clears it.
    DecalShotEffect* CreateShotDecal() override;
    eng::Object* decalShotPrefab() const override;
    eng::Handle<AlarmTrigger> alarmTriggerPrefab;
    eng::Handle<DecalShotEffect> decalPrefab_;
    eng::Handle<DetectIndicator> detectPrefab;
    // The pickup, hit text and hit flash templates; without one that object is not shown (a
    // pickup's drop is then handed over at once).
    eng::Handle<DropViewBase> dropPrefab;
    eng::Handle<eng::Object> hitInfoPrefab, hitEffectPrefab;

    // The floor's pickups; cleared with the floor.
    DropsList& drops() { return *drops_; }
    DropViewBase* CreateDrop(std::shared_ptr<DropData> drop, glm::vec3 position);
    IDropView* CreateDrop(const std::shared_ptr<DropItem>& drop, std::function<void()> collectAction,
                          glm::vec3 position) override;
    std::shared_ptr<DropItem> NewMoneyDrop() override;
    // A hit flash (for a damage that is not 0) and the floating text.
    void ShowHitInfo(const HitInfo& hit, glm::vec3 position, float size) override;

    void awake() override;
    void update() override;

private:
    eng::Task<void> ClearingSequence(int32_t build);
    // The build is still the floor the work was started on.
    bool IsCurrentBuild(int32_t build) const { return build == buildNumber && object().activeSelf(); }
    void CloseSecretGoal(const IGoalMarker& collected);
    // The goal's drop (or, with only an action, its icon) flies to the player; a fake shows
    // "Nothing". The required item is used up unless the floor goal keeps it.
    void GiveGoalLoot(Unit& player, IGoalMarker& marker, const std::function<void()>& onArrive, bool hardCollect);


    void ClearFloor();
    // Key B: the screens over the running in-game screen go.
    void PopScreensToGame();
    void SpawnPlayer(int32_t floor);
    void SpawnEnemies(const std::vector<std::shared_ptr<UnitSet>>& sets, float sizeMod, glm::vec2 levelRange);
    glm::vec3 RandomLevelPosition(const UnitSet& set) const;
    std::vector<IGoalsTargetObject*> GoalCandidates() const;
    void PlaceBasicLoot(eng::SeededRandom& random);
    void PlaceBossCases(const std::vector<IGoalsTargetObject*>& candidates, eng::SeededRandom& random);
    static bool Contains(const std::vector<std::string>& keys, const std::string& key);

    std::unique_ptr<UnitsList> units_;
    std::unique_ptr<DropsList> drops_;
    std::shared_ptr<GenerateOptions> options_;
};

} // namespace game
