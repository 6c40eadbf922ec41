// The game's loot module on its default data: the catalogue and drop kinds, fly targets, spending
// equipment, currency items credited when won, and what loading refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "LootFixtures.h"
#include "engine/core/Paths.h"
#include "engine/data/DataError.h"
#include "engine/scene/Scene.h"
#include "game/core/GameModulesManager.h"
#include "game/loot/CurrencyLootItemConfig.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootBoxItemConfig.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/loot/LootSaves.h"
#include "game/loot/LootWeaponItemConfig.h"
#include "game/ui/UIDefaults.h"
#include "support/EngineTest.h"

using namespace game;
using namespace loottest;

namespace {

// Runs the loot module on the real data files, with currency balances kept in memory by the fake
// saves. Most tests call prepare(), which loads the module and hands it to a modules manager, and
// then use it through the fixture or its static functions. The refusal test skips that step: it
// loads the module from an edited copy of the data and looks only at the error.
class GameLootModuleTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIDefaults::Load();
        saves = std::make_shared<FakeGameSaves>();
        ILootGameSaves::Register(saves);
    }
    // Kept out of SetUp because the refusal cases load modules of their own from changed data.
    void prepare() {
        module = GameLootModule::Load("loot/GameLootModule.json");
        eng::Scene::instance().load([&] { eng::createObject("Modules").addComponent<GameModulesManager>().modules = {module}; });
        frames(1);
    }
    // data/ copied into the temporary folder, one loot file changed; the field the load refuses.
    std::string refusedField(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        namespace fs = std::filesystem;
        // One test calls this many times. Without the wipe, the copy would fail on files that
        // already exist, and an earlier edit could leak into the next case.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        // The whole folder is copied because loot files refer to one another: a bad key in one can
        // be refused while another is read.
        fs::copy(fs::path(SPY_DATA_DIR), dir / "data", fs::copy_options::recursive);
        const fs::path path = dir / "data" / "loot" / file;
        // The temporary stream closes at the end of this statement, before the same file is opened
        // for writing.
        nlohmann::json j = nlohmann::json::parse(std::ifstream(path));
        change(j);
        // This stream is a temporary too, so the text is flushed and closed before the load reads
        // it.
        std::ofstream(path) << j.dump(1);
        eng::Paths::setDataPath((dir / "data").string());
        try {
            GameLootModule::Load("loot/GameLootModule.json");
        } catch (const eng::DataError& e) {
            // Gives the file and the field in one string, so a case checks both at once. Any other
            // exception passes through and fails the test.
            return e.file() + " " + e.field();
        }
        return "";
    }

    std::shared_ptr<FakeGameSaves> saves;
    std::shared_ptr<GameLootModule> module;
};

TEST_F(GameLootModuleTest, TheDefaultCatalogueHasEverythingAGameNeeds) {
    prepare();
    ASSERT_EQ(GameLootModule::instance(), module);
    EXPECT_EQ(module->moneyItem->key, "money");
    EXPECT_EQ(module->crystalsItem->key, "crystals");
    EXPECT_EQ(module->reputationItem->key, "reputation");
    const LootConfig& config = *module->Config;
    EXPECT_TRUE(config.FindAs<LootWeaponItemConfig>("knife"));
    EXPECT_TRUE(config.FindAs<LootWeaponItemConfig>("pistol"));
    std::set<LootConsumableItemConfig::ConsumableType> kinds;
    // A set, so several items of one kind count once.
    for (const auto& item : config.items)
        if (auto c = std::dynamic_pointer_cast<LootConsumableItemConfig>(item)) kinds.insert(c->consumable);
    EXPECT_EQ(kinds.size(), 7u);  // every kind but None
    auto medicine = config.FindAs<LootConsumableItemConfig>("medicine");
    // The link to the drop is weak and must be locked; a null here means the drop is not held by
    // anyone or was never linked.
    ASSERT_TRUE(medicine && medicine->convertToDrop.lock());
    EXPECT_EQ(medicine->convertToDrop.lock()->key, "medicine");
    auto box = config.FindAs<LootBoxItemConfig>("box");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->GetLoot().empty());
    // Pointers are compared, so the drop must lead to the very item the module holds and not to an
    // equal copy.
    EXPECT_EQ(module->dropConfigs.at("money")->lootConversion, module->moneyItem);
}

TEST_F(GameLootModuleTest, WornWeaponsFightWithTheirWearBonus) {
    prepare();
    auto pistol = module->Config->FindAs<LootWeaponItemConfig>("pistol");
    // The bonus multiplies the base damage of 1.5: 1.95 for a wear value of 25, 1.5 for 5 and 1.35
    // for 1.
    EXPECT_FLOAT_EQ(pistol->GetAttackParamsBy(25).damage, 1.5f * 1.3f);  // Perfect
    EXPECT_FLOAT_EQ(pistol->GetAttackParamsBy(5).damage, 1.5f);          // Good, no bonus
    EXPECT_FLOAT_EQ(pistol->GetAttackParamsBy(1).damage, 1.5f * 0.9f);   // Old
    // The bonus goes into a returned copy. Written into the shared definition, it would pile up
    // with every call.
    EXPECT_FLOAT_EQ(pistol->attackParams.damage, 1.5f);                  // the definition is untouched
}

TEST_F(GameLootModuleTest, WonCurrencyIsCreditedAndOtherItemsAreStored) {
    prepare();
    module->AppendToStorageSingleItem(stack("money", 250));
    module->AppendToStorageSingleItem(stack("knife", 3, 77));
    // Money goes to the saved balance and must not also take a place in the storage, which is why
    // the storage holds one entry below.
    EXPECT_EQ(saves->money.Value(), 250);
    ASSERT_EQ(LootSaves::Data()->Storage->size(), 1u);
    EXPECT_EQ(LootSaves::Data()->Storage->front()->ItemKey, "knife");
}

TEST_F(GameLootModuleTest, ItemsFlyToTheLastObjectTaggedForThemOrForEveryItem) {
    prepare();
    eng::Object* money = nullptr;
    eng::Object* inventory = nullptr;
    eng::Scene::instance().load([&] {
        // Carries the same tag as the object made after it, so the test can tell the last match
        // from the first.
        eng::createObject("old").setTag("MoneyCounter");
        money = &eng::createObject("money");
        money->setTag("MoneyCounter");
        inventory = &eng::createObject("inventory");
        inventory->setTag("InventoryButton");
    });
    EXPECT_EQ(module->GetFlyTargetTransform(*stack("money", 1)).get(), &money->transform());
    EXPECT_EQ(module->GetFlyTargetTransform(*stack("knife", 1)).get(), &inventory->transform());
    // A row of its own settles where an item flies: crystals do not fall back to the inventory
    // button, although that object is in the scene.
    EXPECT_FALSE(module->GetFlyTargetTransform(*stack("crystals", 1)));  // its row's tag is on nothing
}

TEST_F(GameLootModuleTest, SpendingTakesOneOfEachAndListsWeaponsAsThemselves) {
    prepare();
    // The stored stacks match the ones spent below by key and, for the knife, by hash as well.
    LootSaves::AppendToStorageGroupAndSave({stack("knife", 1, 5), stack("pills", 3), stack("armor", 1)}, true);
    const auto knife = stack("knife", 1, 5);
    const auto spent = GameLootModule::SpendEquipment({knife, stack("pills", 3), stack("armor", 1)});
    ASSERT_EQ(spent.size(), 3u);
    // The weapon comes back as the same object that was passed in, while the consumables are
    // listed with a count of 0.
    EXPECT_EQ(spent[0], knife);
    EXPECT_EQ(spent[1]->Count, 0);
    EXPECT_EQ(spent[2]->Count, 0);
    const auto& storage = *LootSaves::Data()->Storage;
    // One unit of each is taken whatever the passed count says: pills go from 3 to 2, while the
    // knife and the armor reach zero and leave the storage.
    ASSERT_EQ(storage.size(), 1u);
    EXPECT_EQ(storage[0]->ItemKey, "pills");
    EXPECT_EQ(storage[0]->Count, 2);
}

TEST_F(GameLootModuleTest, LoadingRefusesDataThatBreaksTheLoot) {
    // Turns a change to the item list into a change to the whole document, the form refusedField
    // expects.
    const auto items = [](const std::function<void(nlohmann::json&)>& f) {
        return [f](nlohmann::json& j) { f(j["items"]); };
    };
    // Finds the box by key, so reordering the items does not matter. The return type is spelled
    // out because a deduced one would return a copy, and the edits would be lost.
    const auto boxRow = [](nlohmann::json& list) -> nlohmann::json& {
        for (auto& item : list)
            if (item["key"] == "box") return item["content"][0];
        // Deliberately not a DataError, so a catalogue without a box cannot pass for a refusal.
        throw std::runtime_error("no box");
    };
    EXPECT_EQ(refusedField("items.json", [](nlohmann::json& j) { j["items"] = nlohmann::json::array(); }),
              "loot/items.json items");
    EXPECT_EQ(refusedField("items.json", items([&](nlohmann::json& l) { boxRow(l)["priceRange"] = {300, 100}; })),
              "loot/items.json content[0].priceRange");
    EXPECT_EQ(refusedField("items.json", items([&](nlohmann::json& l) { boxRow(l)["countRange"] = {3, 1}; })),
              "loot/items.json content[0].countRange");
    EXPECT_EQ(refusedField("items.json", items([&](nlohmann::json& l) { boxRow(l)["drops"][0]["items"] = {"spoon"}; })),
              "loot/items.json content[0].drops[0].items[0]");
    EXPECT_EQ(refusedField("items.json", items([&](nlohmann::json& l) { boxRow(l)["drops"][0]["frequency"] = -1; })),
              "loot/items.json content[0].drops[0].frequency");
    // The edit is in items.json but the error names drops.json, since the key is looked up among
    // the drops. The item is picked by position, so this row depends on the order of the default
    // items.
    EXPECT_EQ(refusedField("items.json", items([](nlohmann::json& l) { l[6]["convertToDrop"] = "nothing"; })),
              "loot/drops.json convertToDrop");
    EXPECT_EQ(refusedField("drops.json", [](nlohmann::json& j) { j["drops"][0]["lootConversion"] = "spoon"; }),
              "loot/drops.json lootConversion");
    // The knife exists in the catalogue, so this is refused for its kind and not as an unknown
    // key.
    EXPECT_EQ(refusedField("GameLootModule.json", [](nlohmann::json& j) { j["moneyItem"] = "knife"; }),
              "loot/GameLootModule.json moneyItem");
    EXPECT_EQ(refusedField("GameLootModule.json", [](nlohmann::json& j) { j["flyTargetsInfo"][0]["itemConfig"] = "x"; }),
              "loot/GameLootModule.json flyTargetsInfo[0].itemConfig");
    // The control case: an unchanged copy loads, so the refusals above come from the edits and not
    // from the copying.
    EXPECT_EQ(refusedField("GameLootModule.json", [](nlohmann::json&) {}), "");
}

} // namespace
