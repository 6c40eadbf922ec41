/*
 * Loads unit data from a changed copy of the default files and checks what the loader accepts and
 * refuses. Each test writes its broken records into the copy, points the data path at it and calls
 * Load. Doubtful values must load with a warning in the log, while bad references must throw a
 * DataError that names the place.
 */
#include <filesystem>
#include <fstream>

#include "engine/data/DataError.h"
#include "support/EngineTest.h"
#include "game/units/UnitsData.h"

using namespace spytest;

namespace {

// A copy of the default unit data in the test's folder, with one file replaced.
class UnitsDataTest : public EngineTest {
protected:
    // Copies all the defaults again on every call, which also restores a file that an earlier call
    // replaced. Only the file named here differs afterwards.
    void Use(const std::string& file, const std::string& text) {
        const auto root = dir / "data";
        std::filesystem::create_directories(root);
        std::filesystem::copy(std::string(SPY_DATA_DIR) + "/units", root / "units",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before anything loads it.
        std::ofstream(root / "units" / file) << text;
        eng::Paths::setDataPath(root.string());
    }
};

} // namespace

TEST_F(UnitsDataTest, EmptyListsAndAZeroTargetWarnButLoad) {
    Use("persons.json", R"({"guard": {"weaponsMelee": [], "weaponsRange": [], "avatars": [], "stats": "guard"}})");
    // Written directly, because a second Use would put the default persons.json back over the one
    // just replaced.
    std::ofstream(dir / "data" / "units" / "setup.json") << R"({"meleeDefault": "fists", "meleeWithWeapon": "gun_butt",
        "expStartTarget": 0, "bulletTracerPrefab": "@BulletTracer"})";
    game::UnitsData data = game::UnitsData::Load();
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "guard.weaponsMelee is empty"), 1u);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "guard.avatars is empty"), 1u);
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "expStartTarget is not above 0"), 1u);
    EXPECT_TRUE(data.persons.at("guard")->avatars.empty());
}

TEST_F(UnitsDataTest, BadReferencesNameTheFileRecordAndField) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"persons.json", R"({"guard": {"avatars": ["NoSuchAvatar"]}})", "record 'guard', field 'avatars[0]'"},
        {"persons.json", R"({"guard": {"weaponsRange": ["laser"]}})", "field 'weaponsRange[0]': unknown weapon 'laser'"},
        {"persons.json", R"({"guard": {"stats": "boss"}})", "unknown stats 'boss'"},
        {"persons.json", R"({"guard": {"armour": 1}})", "field 'armour': no such field"},
        {"setup.json", R"({"meleeWithWeapon": "gun_butt"})", "field 'meleeDefault': missing"},
        {"setup.json", R"({"meleeDefault": "fists", "meleeWithWeapon": "gun_butt", "bulletTracerPrefab": "@Nope"})",
         "field 'bulletTracerPrefab'"},
    };
    for (const Case& c : cases) {
        // Each case starts on a new engine, and Use has to follow the reset because it sets the
        // data path.
        eng::Engine::reset();
        Use(c.file, c.text);
        try {
            game::UnitsData::Load();
            // Reached only when the bad file loads without an exception, which is a failure of its
            // case. The loop then goes on to the next one.
            ADD_FAILURE() << c.message << ": loaded";
        } catch (const eng::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}
