/*
 * Plays the sound from just one of two callbacks: playOnEnable picks onEnable, and without it
 * start plays the sound.
 */
#include "game/services/audio/SoundStartPlayer.h"

#include "engine/data/ComponentRegistry.h"
#include "game/services/audio/AudioSourcesManager.h"

ENG_REGISTER_COMPONENT(game::SoundStartPlayer);

namespace game {

void SoundStartPlayer::onEnable() {
    if (playOnEnable) AudioSourcesManager::Play(audio);
}

void SoundStartPlayer::start() {
    if (!playOnEnable) AudioSourcesManager::Play(audio);
}

} // namespace game
