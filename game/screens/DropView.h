#pragma once
// A pickup lying on the field: it shows its drop's icon, is thrown when it drops, and flies to the
// unit that takes it. Flights of pickups taken together leave one by one.
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/field/DropViewBase.h"
#include "game/level/EnvironmentTrigger.h"
#include "game/services/audio/AudioHitInfo.h"

namespace game {

class DropView : public DropViewBase {
public:
    // A collect flight waits while another pickup started one less than this ago.
    static constexpr float kFlyStagger = 0.07f;
    static constexpr int kFlyStaggerPollMs = 50;
    // The shared drop sound plays at most once per this much game time.
    static constexpr float kDropSoundGap = 0.15f;

    std::vector<eng::Handle<eng::Image>> iconImages;
    eng::Handle<eng::Text> countText;
    eng::Handle<eng::Transform> view;
    eng::Handle<EnvironmentTrigger> triggerCollect;
    AudioHitInfo audioDrop, audioCollect;
    bool isCollected = false;

    // Shared by every pickup of the running engine: the last flight's start (game time) and
    // pickup, and the last shared drop sound (game time).
    struct Flights {
        std::optional<float> lastFlyAnimStart;
        eng::Handle<DropView> lastFlyAnimView;
        std::optional<float> lastDropPlayTime;
    };
    static Flights& flights();

    void OnUnitCollect(Unit& unit) override;
    void DropAnim(glm::vec3 dir, float dist) override;
    // Fire-and-forget; nothing once collected.
    void FlyToAnim(glm::vec3 target, std::optional<glm::vec3> from, std::function<void()> onFinish, bool animTypeCollect);

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("iconImages", iconImages);
        v("countText", countText);
        v("view", view);
        v("triggerCollect", triggerCollect);
        v("audioDrop", audioDrop);
        v("audioCollect", audioCollect);
    }

    void onDestroy() override;

protected:
    void Prepare() override;

private:
    eng::Task<void> Fly(glm::vec3 target, std::optional<glm::vec3> from, std::function<void()> onFinish,
                        bool animTypeCollect);
    void AudioDropPlay();
    void Arrive(const eng::Handle<Unit>& unit);
    eng::HandlerId triggerHandler_ = 0;
};

} // namespace game
