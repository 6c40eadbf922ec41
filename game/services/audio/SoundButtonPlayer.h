#pragma once
// Plays a sound on each click of the button on its object, or else on each change of its toggle.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/services/audio/AudioHitInfo.h"

namespace game {

class SoundButtonPlayer : public eng::Component {
public:
    AudioHitInfo audio;

    void onEnable() override;
    void onDisable() override;

    template <class V>
    void describe(V& v) {
        v("audio", audio);
    }

private:
    void Play();

    eng::Handle<eng::Button> _buttonEventAttached;
    eng::Handle<eng::Toggle> _toggleEventAttached;
    eng::HandlerId listener_ = 0;
};

} // namespace game
