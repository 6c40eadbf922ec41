#pragma once
// Mirrors the ad manager's banner state and, on screens that cannot hold a banner, hides it.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/ui/UIStates.h"

namespace game {

class BaseAdManager;

class BannerStatusDisplay : public eng::Component {
public:
    bool isNonSupported = false;
    UIStatesBoolWithProccess bannerStatus;

    template <class V>
    void describe(V& v) {
        v("isNonSupported", isNonSupported);
        v("bannerStatus", bannerStatus);
    }

    bool Subscribed() const { return static_cast<bool>(subscribedTo); }

    void onEnable() override;
    void onDisable() override;

private:
    static eng::Task<void> Attach(eng::Handle<BannerStatusDisplay> self);
    void Subscribe(BaseAdManager& manager);

    eng::Handle<BaseAdManager> subscribedTo;
    eng::HandlerId subscription = 0;
};

} // namespace game
