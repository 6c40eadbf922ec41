#pragma once
// Enters one snapshot option picked at random on each enable, and leaves it on disable. Keeps its
// own record of the snapshot last pushed on each mixer and logs every push.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/scene/Component.h"
#include "game/services/audio/SnapshotOption.h"

namespace game {

class RandomSoundSnapshotsPlayer : public eng::Component,
                                   public eng::AnimationEventReceiver,
                                   public SnapshotOptionList<SnapshotOption<RandomSoundSnapshotsPlayer>> {
public:
    using Option = SnapshotOption<RandomSoundSnapshotsPlayer>;
    static constexpr bool kStopIsRefund = true;

    bool triggerOnStart = false;

    static std::shared_ptr<const eng::AudioMixerSnapshot> PushSnapshot(
        std::shared_ptr<const eng::AudioMixerSnapshot> snapshot, float time, bool isRefund);

    int32_t CurrentSelection() const { return _currentSelection; }

    void onEnable() override;
    void onDisable() override;
    bool onAnimationEvent(const eng::AnimationEvent& e) override;

    template <class V>
    void describe(V& v) {
        v("options", options);
        v("triggerOnStart", triggerOnStart);
    }

private:
    int32_t _currentSelection = 0;
};

} // namespace game
