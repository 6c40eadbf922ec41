#pragma once
// Named mixer-snapshot options, started from animation events or code with an enter time and an
// optional timed stop; the base of the music player. The snapshot last pushed on each mixer is
// remembered for the engine's lifetime.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "game/services/audio/SnapshotOption.h"

namespace game {

class SoundSnapshotsPlayer : public eng::Component,
                             public eng::AnimationEventReceiver,
                             public SnapshotOptionList<SnapshotOption<SoundSnapshotsPlayer>> {
public:
    using Option = SnapshotOption<SoundSnapshotsPlayer>;
    static constexpr bool kStopIsRefund = false;

    bool autoStartOnEnable = false;

    // Transitions the snapshot's mixer to it and returns the snapshot pushed on that mixer before
    // (none the first time); no snapshot does nothing.
    static std::shared_ptr<const eng::AudioMixerSnapshot> PushSnapshot(
        std::shared_ptr<const eng::AudioMixerSnapshot> snapshot, float time, bool isRefund);

    // Starts an option (enterTime < 0: its own) and, with forTime > 0, stops it forTime seconds of
    // engine time later; a later start replaces that stop.
    virtual void StartSnapshot(const std::string& key, float enterTime, float forTime);

    void onEnable() override;
    void onDisable() override;
    void update() override;
    bool onAnimationEvent(const eng::AnimationEvent& e) override;

    template <class V>
    void describe(V& v) {
        v("options", options);
        v("autoStartOnEnable", autoStartOnEnable);
    }

protected:
    std::optional<size_t> lastSnapshotOption;
    float lastSnapshotEndTime = 0.0f;
};

} // namespace game
