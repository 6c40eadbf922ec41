// The floor start's music and the first mission's fly-over of the building: which battle music and
// snapshots a floor starts, and the fly-over's camera target, locked player and hidden view cones.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGenerator.h"
#include "game/level/CinematicController.h"
#include "game/mission/GameState.h"
#include "game/screens/GameCinematicHost.h"
#include "game/screens/GameScreenFixture.h"
#include "game/services/audio/AudioDefaults.h"
#include "game/services/audio/AudioSourcesManager.h"
#include "game/services/audio/MusicPlayer.h"
#include "game/ui/IScreenSounds.h"
#include "game/units/PlayerBehaviourState.h"

using namespace game;

namespace {

class GameScreenMusicTest : public gametest::GameScreenTest {
protected:
    // The defaults are loaded before the scene that instantiates the music template. The frame
    // afterwards lets the new objects start before a floor asks for music.
    void SetUp() override {
        GameScreenTest::SetUp();
        AudioDefaults::Load();
        eng::Scene::instance().load(
            [] { eng::instantiate(*eng::Assets::instance().findTemplate(AudioDefaults::kMusicTemplate)); });
        frames(1);
    }
    // Lists the names of the journal's entries of one kind in the order they were made. With
    // loopsOnly, only looping entries whose name starts with "battle_" are kept, which leaves
    // other sounds out of the music checks.
    static std::vector<std::string> journal(eng::AudioJournalEntry::Kind kind, bool loopsOnly) {
        std::vector<std::string> out;
        for (const auto& e : eng::Audio::instance().journal())
            if (e.kind == kind && (!loopsOnly || (e.loop && e.name.rfind("battle_", 0) == 0))) out.push_back(e.name);
        return out;
    }
    static std::vector<std::string> snapshots() { return journal(eng::AudioJournalEntry::Kind::Snapshot, false); }
    static std::vector<std::string> battleMusic() { return journal(eng::AudioJournalEntry::Kind::Play, true); }
    // The fly-over's camera target is a root object found by name; null means that no fly-over is
    // running.
    static eng::Object* camTarget() {
        for (eng::Object* o : eng::Scene::instance().rootObjects())
            if (o->name() == "__camTarget") return o;
        return nullptr;
    }
    // Also false when the player's current state is of another type, so a true result proves both
    // the state and the lock.
    bool inputLocked() {
        auto state = std::dynamic_pointer_cast<PlayerBehaviourState>(player().GetCurrentState());
        return state && state->lockInput;
    }
};

// One floor start. The floor counts from 0, so the last of three is 2. An empty battle list means
// that the floor starts no battle music of its own.
struct MusicCase {
    const char* name;
    int32_t contract;
    int32_t floors;
    int32_t floor;
    int32_t failReplays;
    std::vector<std::string> battle;
};

class GameScreenFloorMusicTest : public GameScreenMusicTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(GameScreenFloorMusicTest, AFloorStartsItsMusicAndThePassiveSnapshot) {
    const MusicCase& c = GetParam();
    GameScreen* screen = play(context(c.contract, c.floors));
    field->state->floor = c.floor;
    field->state->failReplaysCount = c.failReplays;
    // Starting the mission has already written music and snapshots, so the journal is emptied to
    // leave only what the restart makes.
    eng::Audio::instance().clearJournal();
    screen->OnRestartFloor();
    frames(2);
    EXPECT_EQ(battleMusic(), c.battle);
    EXPECT_EQ(snapshots(), (std::vector<std::string>{"GamePassive"}));  // never "Zero" here
    EXPECT_FALSE(inputLocked());
}

// The last floor plays battle_passive, the first of several battle_slow, and a floor between them
// starts nothing. A mission with one floor counts as on its last. The two rows for contract 0 also
// show when the fly-over is left out: with a single floor, or after a failed try.
INSTANTIATE_TEST_SUITE_P(
    Floors, GameScreenFloorMusicTest,
    ::testing::Values(MusicCase{"OneFloorFirstMission", 0, 1, 0, 0, {"battle_passive"}},
                      MusicCase{"FirstMissionReplayed", 0, 2, 0, 1, {"battle_slow"}},
                      MusicCase{"FirstFloor", 4, 3, 0, 0, {"battle_slow"}},
                      MusicCase{"MiddleFloor", 4, 3, 1, 0, {}},
                      MusicCase{"LastFloor", 4, 3, 2, 0, {"battle_passive"}}),
    [](const auto& info) { return std::string(info.param.name); });

class RecordingSounds : public IScreenSounds {
public:
    std::vector<std::string> played;
    void PlayOnce(const std::string& soundKey) override { played.push_back(soundKey); }
};

TEST_F(GameScreenMusicTest, TheFirstMissionFliesOverTheBuildingBeforeTheHudAppears) {
    closeHints = false;  // the goal hint's card waits over the fly-over
    auto sounds = std::make_shared<RecordingSounds>();
    // Registered before the mission starts, so that the narration is recorded here.
    IScreenSounds::Register(sounds);
    eng::Audio::instance().clearJournal();
    GameScreen* screen = play(context(0, 2));
    // Guards left to themselves for half a minute must not end the run meanwhile.
    player().detectable->SetIsInvisible(true);
    frames(2);
    EXPECT_EQ(snapshots(), (std::vector<std::string>{"Zero"}));
    ASSERT_NE(camTarget(), nullptr);
    EXPECT_TRUE(inputLocked());
    // The guards are counted so that the loop cannot pass on a floor without any.
    int guards = 0;
    for (Unit& u : field->units())
        if (u.isEnemy() && u.view) {
            ++guards;
            EXPECT_FALSE(u.view->object().activeSelf());
        }
    EXPECT_GT(guards, 0);
    // The narration starts between 0.9 and 1.1 seconds in.
    seconds(0.9f, 0.05f);
    EXPECT_TRUE(sounds->played.empty());
    seconds(0.2f, 0.05f);
    // The narration names a sound of the game's list.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"zeroMissionAudioStartNarrative"}));
    ASSERT_NE(AudioSourcesManager::GetByKey(AudioDefaults::LoadSounds(), sounds->played[0]), nullptr);

    // This brings the time to about 28.4 seconds, with the player still locked and the HUD hidden.
    // The next 1.2 seconds take it past the end, so the fly-over ends before about 29.6 seconds.
    seconds(27.3f, 0.05f);
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(screen->ui->alpha, 0.0f);
    EXPECT_TRUE(battleMusic().empty());
    seconds(1.2f, 0.05f);
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(camTarget(), nullptr);
    for (Unit& u : field->units())
        if (u.isEnemy() && u.view) {
            EXPECT_TRUE(u.view->object().activeSelf());
        }
    // The battle music and the passive snapshot wait for the end of the fly-over, so they follow
    // "Zero" in the journal.
    EXPECT_EQ(battleMusic(), (std::vector<std::string>{"battle_slow"}));
    EXPECT_EQ(snapshots(), (std::vector<std::string>{"Zero", "GamePassive"}));
    EXPECT_GT(screen->ui->alpha, 0.0f);
}

TEST_F(GameScreenMusicTest, TheKillCamHidesTheHudAndSlowsTheMusicThroughItsHost) {
    GameScreen* screen = play(context());
    seconds(0.5f);
    // The HUD has to be fully faded in first, or its zero alpha below would not be the kill cam's
    // doing.
    ASSERT_EQ(screen->ui->alpha, 1.0f);
    eng::Object& killCam = eng::createObject("KillCam");
    auto& cinematic = killCam.addComponent<CinematicController>();
    // Added beside the controller on the same object, after which the controller's host is set.
    // Through it the kill cam reaches the HUD and the music.
    killCam.addComponent<GameCinematicHost>();
    ASSERT_NE(cinematic.host.get(), nullptr);
    eng::Audio::instance().clearJournal();

    cinematic.SetCinematicMode(true, true);
    seconds(0.5f);
    EXPECT_EQ(screen->ui->alpha, 0.0f);
    EXPECT_EQ(snapshots(), (std::vector<std::string>{"GameSlowMo"}));
    cinematic.SetCinematicMode(false, true);
    seconds(0.5f);
    EXPECT_EQ(screen->ui->alpha, 1.0f);
    // Leaving the kill cam adds exactly one more snapshot to the one it began with.
    EXPECT_EQ(snapshots().size(), 2u);  // back from the slow-motion mix
}

} // namespace
