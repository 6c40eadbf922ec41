// The screens' sounds: once the manager has the game's sounds it serves the screens, so the
// layer's click plays its sound by key; an unknown key plays nothing, and the default data's
// layer names sounds the default sound list has.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/ScreensDefaults.h"
#include "game/services/audio/AudioDefaults.h"
#include "game/ui/IScreenSounds.h"
#include "tests/game/AudioFixtures.h"

namespace {

using game::AudioSourcesManager;
using game::BasicLayer;
using game::IScreenSounds;

class ScreenSoundsTest : public spytest::AudioTest {
protected:
    // Creates a layer whose click has the given sound key, then runs a frame so that the layer is
    // ready before the static PlayClick is used.
    BasicLayer& layer(const std::string& click) {
        BasicLayer& l = eng::createObject("Layer").addComponent<BasicLayer>();
        l._buttonClick = click;
        frames(1);
        return l;
    }
};

TEST_F(ScreenSoundsTest, TheLayersClickPlaysThroughTheManagerOnceItHasTheSounds) {
    layer("click");
    BasicLayer::PlayClick();
    // The manager offers itself to the screens only once it has sounds, so a click before that is
    // silently ignored and needs no check by the caller.
    EXPECT_FALSE(IScreenSounds::Current());  // no sounds given yet: screens play nothing
    EXPECT_EQ(Playing(), 0u);

    // The wanted sound is second in the list, so playing the first entry regardless of its key
    // would fail the clip check below.
    AudioSourcesManager::UseSounds({Sound("other", {"b"}), Sound("click", {"a"})});
    ASSERT_TRUE(IScreenSounds::Current());
    BasicLayer::PlayClick();
    ASSERT_EQ(Playing(), 1u);
    eng::AudioSource* source = PlayingSource(AudioSourcesManager::Sounds()[1]);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip->name, "a");
    EXPECT_FALSE(source->loop);
}

TEST_F(ScreenSoundsTest, AKeyNoSoundHasWarnsAndPlaysNothing) {
    AudioSourcesManager::UseSounds({Sound("click", {"a"})});
    layer("missing");
    BasicLayer::PlayClick();
    EXPECT_EQ(Playing(), 0u);
    // A key that is set but unknown is reported, unlike the missing sound service in the test
    // above, which is passed over quietly.
    EXPECT_TRUE(log->contains("Can't found Sound by key: \"missing\"!"));
}

TEST_F(ScreenSoundsTest, GivingTheSoundsAgainReplacesTheList) {
    AudioSourcesManager::UseSounds({Sound("click", {"a"})});
    AudioSourcesManager::UseSounds({Sound("click", {"b"})});
    IScreenSounds::PlayIfSet("click");
    ASSERT_EQ(Playing(), 1u);
    // Had the second list been appended, index 0 would still be the sound with clip "a".
    EXPECT_NE(PlayingSource(AudioSourcesManager::Sounds()[0]), nullptr);
    EXPECT_EQ(PlayingSource(AudioSourcesManager::Sounds()[0])->clip->name, "b");
}

// Uses the plain engine fixture, as the sounds come from the game's default data and not from
// hand-made ones.
class DefaultScreenSoundsTest : public spytest::EngineTest {};

TEST_F(DefaultScreenSoundsTest, TheDefaultLayerNamesSoundsOfTheDefaultList) {
    game::AudioDefaults::Load();
    AudioSourcesManager::UseSounds(game::AudioDefaults::LoadSounds());
    game::ScreensDefaults::Load();
    // Both default sets are loaded by now. The template lookup is dereferenced without a check, so
    // the screens' data has to be there first.
    eng::Scene::instance().load([] { eng::instantiate(*eng::Assets::instance().findTemplate("UIBasicLayer")); });
    BasicLayer* layer = BasicLayer::Instance();
    ASSERT_NE(layer, nullptr);
    layer->PlayClickButton();
    layer->PlayTouch();
    EXPECT_EQ(eng::Audio::instance().playingCount(), 2u);
    // An unknown key logs a warning, so two playing sounds and no warning together show that both
    // keys named by the default layer exist in the default sound list.
    EXPECT_EQ(log->count(eng::LogLevel::Warning), 0u);
}

} // namespace
