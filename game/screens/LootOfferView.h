#pragma once
// One slot of the shop: the offered item with its price and title, whether the player can afford
// it, and a slot-machine roll when new offers come in. A bought offer shows as an empty slot.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/loot/LootOffer.h"
#include "game/screens/IOffersOwner.h"
#include "game/screens/LootView.h"
#include "engine/ui/Button.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class LootOfferData {
public:
    LootOfferData(eng::Handle<IOffersOwner> owner, std::shared_ptr<LootOffer> offer)
        : owner(std::move(owner)), offer(offer && !offer->isBuyed ? std::move(offer) : nullptr) {}

    eng::Handle<IOffersOwner> owner;
    // None for an empty slot.
    std::shared_ptr<LootOffer> offer;
};

class LootOfferView : public UIView<LootOfferData> {
public:
    enum class Status : int32_t { Empty = 0, Available = 1, Buyed = 2 };

    UIStates<Status> offerState;
    UIStatesBool buyAvailableState;
    eng::Handle<LootView> loot;
    eng::Handle<eng::Text> priceText;
    eng::Handle<eng::Text> titleText;  // optional
    UIStatesBool rollingState;
    eng::Handle<eng::Transform> rollingResult;
    eng::Handle<eng::Transform> rollingMetaShow;
    // Sound keys.
    std::string audioRollStart;
    std::string audioRollFinish;

    eng::Handle<eng::Button> buyButton;

    template <class V>
    void describe(V& v) {
        v("buyButton", buyButton);
        v("offerState", offerState);
        v("buyAvailableState", buyAvailableState);
        v("loot", loot);
        v("priceText", priceText);
        v("titleText", titleText);
        v("rollingState", rollingState);
        v("rollingResult", rollingResult);
        v("rollingMetaShow", rollingMetaShow);
        v("audioRollStart", audioRollStart);
        v("audioRollFinish", audioRollFinish);
    }

    // Game time of the latest roll start that played its sound, shared by all slots.
    static float lastStartRollingTime();

    void OnBuyButton();
    void awake() override { bindings.Bind(buyButton, [this] { OnBuyButton(); }); }
    void onDestroy() override { bindings.Clear(); }
    void RefreshStatus();
    // Rolls for time seconds of real time, then lands on the offer.
    eng::Task<void> RunSlotAnim(float time);

protected:
    void Refresh() override;

private:
    ButtonBindings bindings;
};

} // namespace game

template <>
struct eng::EnumNames<game::LootOfferView::Status> {
    using T = game::LootOfferView::Status;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"Empty", T::Empty}, {"Available", T::Available}, {"Buyed", T::Buyed}}};
};
