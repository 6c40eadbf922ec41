/*
 * Ties one sound to a UI control: onEnable finds the control and adds a listener that calls Play,
 * and onDisable removes it by the stored id. A button wins over a toggle, so an enable adds at
 * most one listener.
 */
#include "game/services/audio/SoundButtonPlayer.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/services/audio/AudioSourcesManager.h"

ENG_REGISTER_COMPONENT(game::SoundButtonPlayer);

namespace game {

void SoundButtonPlayer::onEnable() {
    if (!_buttonEventAttached)
        if (auto* button = getComponent<eng::Button>()) _buttonEventAttached = eng::Handle<eng::Button>(button);
    if (eng::Button* button = _buttonEventAttached.get()) {
        listener_ = button->onClick.add([this] { Play(); });
        return;
    }
    if (!_toggleEventAttached)
        if (auto* toggle = getComponent<eng::Toggle>()) _toggleEventAttached = eng::Handle<eng::Toggle>(toggle);
    if (eng::Toggle* toggle = _toggleEventAttached.get()) listener_ = toggle->onValueChanged.add([this](bool) { Play(); });
}

void SoundButtonPlayer::onDisable() {
    // Tests in the same order as onEnable, because listener_ is an id from just one of the two
    // events.
    if (eng::Button* button = _buttonEventAttached.get())
        button->onClick.remove(listener_);
    else if (eng::Toggle* toggle = _toggleEventAttached.get())
        toggle->onValueChanged.remove(listener_);
    listener_ = 0;
}

void SoundButtonPlayer::Play() { AudioSourcesManager::Play(audio); }

} // namespace game
