/*
 * Polls the keyboard on each update and plays one of two configured sounds, one directly and the
 * other looked up by its key.
 */
#include "game/services/audio/SoundDemo.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "game/services/audio/AudioSourcesManager.h"

ENG_REGISTER_COMPONENT(game::SoundDemo);

namespace game {

void SoundDemo::update() {
    const eng::Input& input = eng::Input::instance();
    if (input.getKeyDown(eng::KeyCode::A)) AudioSourcesManager::Play(testItem);
    if (input.getKeyDown(eng::KeyCode::S)) AudioSourcesManager::PlayByKey(testInfo, testKey);
}

} // namespace game
