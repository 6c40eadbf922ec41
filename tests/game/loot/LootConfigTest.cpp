// The item catalogue: lookups, the default weapons, and what loading refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/data/DataError.h"
#include "game/loot/LootConfig.h"
#include "game/loot/LootWeaponItemConfig.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

// Checks the catalogue through LootConfig::Load, either on the default items or on a short text
// written to a temporary data folder. Refusals are compared by the field named in the DataError.
// One test fills a catalogue in code instead, because loading would not let its repeated key
// through.
class LootConfigTest : public spytest::EngineTest {
protected:
    // A catalogue file with that text, loaded from a data folder of its own.
    std::shared_ptr<LootConfig> loadText(const std::string& text) {
        std::filesystem::create_directories(dir / "data");
        // Each call overwrites the previous text, and the temporary stream is closed before Load
        // opens the file.
        std::ofstream(dir / "data" / "items.json") << text;
        eng::Paths::setDataPath((dir / "data").string());
        return LootConfig::Load("items.json");
    }
    // The field the refusal names, or "" when the text loads.
    std::string refusedField(const std::string& text) {
        try {
            loadText(text);
        } catch (const eng::DataError& e) {
            // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function
            // that returns a value.
            EXPECT_EQ(e.file(), "items.json");
            return e.field();
        }
        return "";
    }
};

} // namespace

TEST_F(LootConfigTest, DefaultWeaponsCarryTheirAttackParameters) {
    auto config = LootConfig::Load("loot/items.json");
    auto knife = config->FindAs<LootWeaponItemConfig>("knife");
    auto pistol = config->FindAs<LootWeaponItemConfig>("pistol");
    ASSERT_TRUE(knife && pistol);
    EXPECT_EQ(knife->group, UsableGroup::MeleeWeapon);
    EXPECT_EQ(pistol->group, UsableGroup::GunWeapon);
    EXPECT_TRUE(pistol->attackParams.nonMeleeAvailable);
    EXPECT_FALSE(knife->attackParams.nonMeleeAvailable);
    EXPECT_GT(pistol->attackParams.range, knife->attackParams.range);
    // The clone is checked on a text field and on a number, so a copy that dropped either would
    // show.
    const auto copy = pistol->attackParams.Clone();
    EXPECT_EQ(copy.audioShot, "pistol_shot");
    EXPECT_EQ(copy.brustCount, pistol->attackParams.brustCount);
}

TEST_F(LootConfigTest, DefaultsFillWhatTheDataLeavesOut) {
    // The row has no attackParams at all, so the values below come from the defaults of the whole
    // block.
    auto config = loadText(R"({"items": [{"kind": "LootWeaponItemConfig", "key": "stick"}]})");
    auto stick = config->FindAs<LootWeaponItemConfig>("stick");
    ASSERT_TRUE(stick);
    EXPECT_EQ(stick->attackParams.damage, 1);
    EXPECT_EQ(stick->attackParams.range, 1);
    EXPECT_EQ(stick->attackParams.attackTime, 1);
    EXPECT_EQ(stick->attackParams.hitTimePoint, 1);
    EXPECT_EQ(stick->GetTitle(), "stick");  // no title: the key
    EXPECT_EQ(stick->GetPrice(), 1);        // price 0 reports 1
}

TEST_F(LootConfigTest, LookupOfAnUnknownKeyLogsAndGivesNone) {
    auto config = loadText(R"({"items": [{"kind": "LootItemConfig", "key": "a", "price": 3}]})");
    EXPECT_EQ(config->GetInfo("a")->GetPrice(), 3);
    // An unknown key gives null and a log line, not an exception, so callers have to check the
    // result.
    EXPECT_EQ(config->GetInfo("b"), nullptr);
    EXPECT_TRUE(log->contains("CAN'T FIND ITEM INFO with name: 'b' "));
}

TEST_F(LootConfigTest, PrepareLetsALaterItemOfAKeyWin) {
    // Built in code because Load refuses two items with the same key; Prepare itself accepts them.
    LootConfig config;
    auto first = std::make_shared<LootItemConfig>();
    auto second = std::make_shared<LootItemConfig>();
    first->key = second->key = "x";
    config.items = {first, second};
    config.Prepare();
    // The later item replaces the earlier one in the lookup, and the key is still listed only
    // once.
    EXPECT_EQ(config.GetInfo("x"), second);
    EXPECT_EQ(config.AllKeys(), std::vector<std::string>{"x"});
}

TEST_F(LootConfigTest, LoadingRefusesWhatTheGameCannotRunWith) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"items": []})", "items"},
        {R"({"items": [{"key": "a"}]})", "kind"},
        {R"({"items": [{"kind": "Nothing", "key": "a"}]})", "kind"},
        {R"({"items": [{"kind": "LootItemConfig"}]})", "key"},
        {R"({"items": [{"kind": "LootItemConfig", "key": "a", "price": -1}]})", "price"},
        {R"({"items": [{"kind": "LootItemConfig", "key": "a"}, {"kind": "LootItemConfig", "key": "a"}]})", "key"},
        {R"({"items": [{"kind": "LootItemConfig", "key": "a", "colour": 1}]})", "colour"},
        {R"({"items": [{"kind": "LootWeaponItemConfig", "key": "a", "group": "Spoon"}]})", "group"},
        {R"({"items": [{"kind": "LootWeaponItemConfig", "key": "a", "attackParams": {"damage": "x"}}]})",
         "attackParams.damage"},
    };
    // Prints the text on failure, since several rows expect the same field name.
    for (const auto& c : cases) EXPECT_EQ(refusedField(c.text), c.field) << c.text;
}
