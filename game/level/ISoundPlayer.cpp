/*
 * Searches the scene on each call, so no pointer is kept that could outlive the player.
 */
#include "game/level/ISoundPlayer.h"

#include "engine/scene/Scene.h"

namespace game {

ISoundPlayer* ISoundPlayer::Find() { return eng::findObjectOfType<ISoundPlayer>(); }

void ISoundPlayer::PlayKey(const std::string& key) {
    if (auto* player = Find()) player->Play(key);
}

} // namespace game
