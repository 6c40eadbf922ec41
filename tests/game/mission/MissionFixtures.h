#pragma once
// The mission tests' start: default UI and loot data with the game loot module prepared, the
// saved game loaded, and the default areas and contract configuration.
#include <memory>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/GameLootModule.h"
#include "game/mission/AreasConfig.h"
#include "game/mission/ContractsConfig.h"
#include "game/mission/GameSaves.h"
#include "game/ui/UIDefaults.h"
#include "support/EngineTest.h"

namespace missiontest {

// A contract with stages of those floor counts, the first `done` of them done.
inline std::shared_ptr<game::ContractData> contractOf(std::vector<int32_t> floors, int32_t done = 0, int32_t index = 4) {
    auto c = std::make_shared<game::ContractData>();
    c->index = index;
    c->options = std::make_shared<game::ContractOptions>();
    c->milestones = eng::nrbf::makeList<std::shared_ptr<game::ContractData::Milestone>>();
    for (int32_t f : floors) c->milestones->push_back(std::make_shared<game::ContractData::Milestone>(f));
    c->milestonesProgress = done;
    return c;
}

class MissionTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        seed(1);
        game::UIDefaults::Load();
        loot = game::GameLootModule::Load("loot/GameLootModule.json");
        eng::Scene::instance().load(
            [&] { eng::createObject("Modules").addComponent<game::GameModulesManager>().modules = {loot}; });
        frames(1);
        game::GameSaves::LoadAndCheck();
        areas = game::AreasConfig::Load("mission/areas.json");
        contracts = game::ContractsConfig::Load("mission/contracts.json", *loot->Config, areas);
    }
    // The shared random source and the fresh generators' sequence.
    static void seed(int32_t s) {
        eng::Random::instance().initState(s);
        eng::Random::instance().seedFreshSequence(s);
    }
    static game::GameSavesData& saves() { return *game::GameSaves::Data(); }

    std::shared_ptr<game::GameLootModule> loot;
    std::shared_ptr<game::AreasConfig> areas;
    std::shared_ptr<game::ContractsConfig> contracts;
};

} // namespace missiontest
