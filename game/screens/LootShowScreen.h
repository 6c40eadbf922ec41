#pragma once
// Reveals a list of rewards one by one (an info card for each thing met the first time), offers to
// open the next loot box of the inventory, and moves the rewards into the inventory as it closes.
// Loot boxes among the rewards are stored as the screen opens. The other rewards wait for the
// close, and are stored at once should the game be paused or quit, or the screen go, before it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/LootShowData.h"
#include "game/screens/LootView.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/PendingEndActions.h"
#include "game/ui/UIStates.h"

namespace game {

class LootShowScreen : public BasicScreen<LootShowData> {
public:
    enum class ButtonsSet : int32_t { NotReady = 0, CloseOnly = 1, CloseAndOpenNext = 2, Closing = 3 };

    eng::Handle<eng::CanvasGroup> canvasGroup;
    eng::Handle<eng::CanvasGroup> listCanvasGroup;    // optional
    eng::Handle<eng::CanvasGroup> listBgCanvasGroup;  // optional
    LootList lootList;
    UIStates<bool> hasBoxIcon;
    UIStates<ButtonsSet> hasNextBox;
    eng::Handle<LootView> currentBoxLoot;
    eng::Handle<LootView> nextBoxLoot;
    std::string audioShowItem;  // sound key
    eng::Handle<eng::Button> closeButton;
    eng::Handle<eng::Button> nextButton;

    bool trySkipAnim = false;
    std::vector<std::string> boxesItemsKeys;

    template <class V>
    void describe(V& v) {
        BasicScreen<LootShowData>::describe(v);
        v("canvasGroup", canvasGroup);
        v("listCanvasGroup", listCanvasGroup);
        v("listBgCanvasGroup", listBgCanvasGroup);
        v("lootList", lootList);
        v("hasBoxIcon", hasBoxIcon);
        v("hasNextBox", hasNextBox);
        v("currentBoxLoot", currentBoxLoot);
        v("nextBoxLoot", nextBoxLoot);
        v("audioShowItem", audioShowItem);
        v("closeButton", closeButton);
        v("nextButton", nextButton);
    }

    ButtonsSet Buttons() const { return hasNextBox.Value(); }

    // The next-box button: closes (storing the rewards), then opens the offered box.
    eng::Task<void> OnNextButton();
    // The close button: stores the rewards and closes.
    void OnBackButton();
    // The back key does what the close button does, unless the screen is locked.
    void OnAndroidBack() override;
    // Open for closing; during the reveal or the close it asks to skip and says no.
    bool CheckCloseIsAvailable();
    eng::Task<void> CloseWithAppend();
    void SetupNextBox();
    void PrepareAndAppendBoxesToStorage();

    // Shows, in order, the info card of each item not met yet, waiting for each card to close and
    // then delayAfterPresent seconds.
    static eng::Task<void> TryPresentitems(std::vector<std::shared_ptr<LootItem>> items, float delayAfterPresent);

    // Rewards still waiting to be stored.
    size_t WaitingRewards() const;

    void awake() override;
    void onDestroy() override;

protected:
    void Prepare() override;
    void Refresh() override {}

private:
    static eng::Task<void> PrepareRoutine(eng::Handle<LootShowScreen> self);
    static eng::Task<void> RevealRoutine(eng::Handle<LootShowScreen> self);
    static eng::Task<void> CloseRoutine(eng::Handle<LootShowScreen> self);
    static eng::Task<void> NextRoutine(eng::Handle<LootShowScreen> self);
    bool IsBox(const LootItem& item) const;
    // Keeps each reward that is no loot box pending until the close hands it on.
    void HoldRewards();
    void StoreWaiting();
    // The pending store of that reward, 0 when it has none.
    PendingEndActions::Id WaitingFor(const std::shared_ptr<LootItem>& item) const;

    std::weak_ptr<LootShowData> prepared;
    std::vector<std::shared_ptr<LootItem>> rewards;
    // Per reward: its pending store, 0 for a loot box.
    std::vector<PendingEndActions::Id> waiting;
    // The inventory's box the next-box button opens.
    std::shared_ptr<LootItem> offeredBox;
    ButtonBindings bindings;
};

} // namespace game

template <>
struct eng::EnumNames<game::LootShowScreen::ButtonsSet> {
    using T = game::LootShowScreen::ButtonsSet;
    static constexpr std::array<std::pair<std::string_view, T>, 4> values{{{"NotReady", T::NotReady},
                                                                          {"CloseOnly", T::CloseOnly},
                                                                          {"CloseAndOpenNext", T::CloseAndOpenNext},
                                                                          {"Closing", T::Closing}}};
};
