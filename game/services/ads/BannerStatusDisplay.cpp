/*
 * Subscribes to the manager's banner value while the display is enabled and copies each change
 * into bannerStatus. Enabling starts Attach(), which leads to Subscribe(); disabling undoes the
 * subscription.
 */
#include "game/services/ads/BannerStatusDisplay.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Routine.h"
#include "engine/tasks/Waits.h"
#include "game/services/ads/BaseAdManager.h"

ENG_REGISTER_COMPONENT(game::BannerStatusDisplay);

namespace game {

void BannerStatusDisplay::onEnable() {
    // A routine: disabling the display meanwhile cancels the subscription it would make.
    eng::startRoutine(*this, Attach(eng::Handle<BannerStatusDisplay>(*this)));
}

eng::Task<void> BannerStatusDisplay::Attach(eng::Handle<BannerStatusDisplay> self) {
    // The manager may not exist yet when the display is enabled, so it gets one short wait. Both
    // objects are looked up afterwards, as either may have changed meanwhile.
    if (!BaseAdManager::Instance()) co_await eng::delayMs(1);
    BannerStatusDisplay* display = self.get();
    BaseAdManager* manager = BaseAdManager::Instance();
    if (!display || !manager || !display->isActiveAndEnabled()) co_return;
    display->Subscribe(*manager);
}

void BannerStatusDisplay::Subscribe(BaseAdManager& manager) {
    if (subscribedTo) return;
    eng::Handle<BannerStatusDisplay> self(*this);
    subscription = manager.bannerShowed.OnChange.add([self](BoolWithProccess value) {
        if (BannerStatusDisplay* display = self.get()) display->bannerStatus.SetState(value);
    });
    subscribedTo = eng::Handle<BaseAdManager>(manager);
    // The event reports changes only, so the present value is copied once by hand.
    bannerStatus.SetState(manager.bannerShowed.Value());
    if (isNonSupported) {
        eng::Log::info("HIDE BANNER by unsuperted screen");
        manager.ShowBanner(false);
    }
}

void BannerStatusDisplay::onDisable() {
    if (BaseAdManager* manager = subscribedTo.get()) manager->bannerShowed.OnChange.remove(subscription);
    // Cleared so that the next enable can subscribe again.
    subscribedTo = {};
}

} // namespace game
