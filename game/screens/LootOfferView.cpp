/*
 * Fills a shop slot from its offer and runs its roll. Refresh first derives the status, then fills
 * price, item and title only for a slot that has an offer. RunSlotAnim switches the slot to
 * rolling at once and returns a task that lands it after the delay. The slots share one clock, so
 * that rolls started together make one sound.
 */
#include "game/screens/LootOfferView.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "engine/tween/Tweens.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/mission/GameSaves.h"
#include "game/ui/IScreenSounds.h"

ENG_REGISTER_COMPONENT(game::LootOfferView);

namespace game {

namespace {

// Slots starting together within this much game time make one start sound.
constexpr float kRollSoundGap = 0.3f;

// Kept as an engine subsystem rather than in a slot, so that all slots compare against the same
// start.
struct RollingClock : eng::Subsystem {
    float lastStart = 0.0f;
};

eng::Task<void> SlotAnim(eng::Handle<LootOfferView> self, float time) {
    co_await eng::delayMs(static_cast<int>(time * 1000.0f));
    // The slot can be destroyed during the delay, so the handle is resolved only now.
    LootOfferView* view = self.get();
    if (!view) co_return;
    view->rollingState.SetState(false);
    IScreenSounds::PlayIfSet(view->audioRollFinish);
    // This resets the speed of the whole game, not just of this slot.
    eng::Time::setTimeScale(1.0f);
    // The earlier tween is ended first, so that two never move the result at once.
    if (view->rollingResult) {
        eng::tween::kill(view->rollingResult);
        eng::tween::punch(eng::localPositionOf(view->rollingResult), glm::vec3(0.0f, -100.0f, 0.0f), 0.25f, 5, 1.0f);
    }
    if (view->rollingMetaShow)
        eng::tween::value(eng::localScaleOf(view->rollingMetaShow), glm::vec3(0.0f), glm::vec3(1.0f), 0.2f)
            .setEase(eng::Ease::OutBack)
            .setDelay(0.15f);
}

} // namespace

float LootOfferView::lastStartRollingTime() { return eng::Engine::get<RollingClock>().lastStart; }

void LootOfferView::OnBuyButton() {
    const auto model = Model();
    if (!model) return;
    if (IOffersOwner* owner = model->owner.get()) eng::spawn(owner->OnBuyOffer(*this));
}

void LootOfferView::RefreshStatus() {
    rollingState.SetState(false);
    const auto model = Model();
    const auto offer = model ? model->offer : nullptr;
    if (!offer) offerState.SetState(Status::Empty);
    else offerState.SetState(offer->isBuyed ? Status::Buyed : Status::Available);
}

void LootOfferView::Refresh() {
    RefreshStatus();
    // Past this check both the model and its offer exist.
    if (offerState.Value() == Status::Empty) return;
    const LootOffer& offer = *Model()->offer;
    const auto& saves = GameSaves::Data();
    // Missing saves count as no money.
    const double money = saves && saves->Money ? saves->Money->Value() : 0.0;
    buyAvailableState.SetState(money >= offer.price);
    if (eng::Text* price = priceText.get()) price->text = eng::format("{0}", offer.price);
    if (LootView* cell = loot.get(); cell && offer.item) cell->SetModel(offer.item);
    if (eng::Text* title = titleText.get()) {
        // Cleared first, so a reused slot cannot keep an old title; a custom title wins over the
        // consumable's.
        title->text.clear();
        if (offer.customTitle) title->text = *offer.customTitle;
        else if (auto consumable = offer.item ? std::dynamic_pointer_cast<LootConsumableItemConfig>(offer.item->GetInfo())
                                              : nullptr)
            title->text = consumable->offerTitle;
    }
}

eng::Task<void> LootOfferView::RunSlotAnim(float time) {
    rollingState.SetState(true);
    float& lastStart = eng::Engine::get<RollingClock>().lastStart;
    const float now = eng::Time::time();
    // The gap is measured from the last start that sounded: after one at 10.0, a roll at 10.2 is
    // silent and one at 10.4 sounds again.
    if (now - lastStart > kRollSoundGap) {
        IScreenSounds::PlayIfSet(audioRollStart);
        lastStart = now;
    }
    return SlotAnim(eng::Handle<LootOfferView>(*this), time);
}

} // namespace game
