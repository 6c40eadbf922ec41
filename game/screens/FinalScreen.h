#pragma once
// The screen that closes a mission: win or loss, the equipment the run used up, and after a loss
// the replay choices. Settling the run (spending the equipment, marking the stage, choosing the
// buttons) happens once per screen; a card shown over it and closed again only redraws it.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/loot/LootConsumableItemConfig.h"
#include "game/mission/GameContext.h"
#include "game/screens/FinalIntent.h"
#include "game/screens/LootView.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/UIStates.h"

namespace game {

class GameState;

class FinalScreen : public BasicScreen<FinalIntent> {
public:
    enum class LoseButtons : int32_t { None = 0, Lose_ReplayMedicine = 1, Lose_ReplayAD = 2, Lose_NoReplay = 3 };

    // The context of the last finished run; the lobby pays the run's collected rewards from it.
    static std::shared_ptr<GameContext>& lastGameContext();

    UIStatesBool sussessState;
    UIStates<LoseButtons> buttonsState;
    eng::Handle<eng::Text> medicineCounter;
    LootList spendLootList;
    eng::Handle<eng::Button> replayButton;
    eng::Handle<eng::Button> replayByAdButton;
    eng::Handle<eng::Button> backLobbyButton;

    template <class V>
    void describe(V& v) {
        BasicScreen<FinalIntent>::describe(v);
        v("sussessState", sussessState);
        v("buttonsState", buttonsState);
        v("medicineCounter", medicineCounter);
        v("spendLootList", spendLootList);
        v("replayButton", replayButton);
        v("replayByAdButton", replayByAdButton);
        v("backLobbyButton", backLobbyButton);
    }

    void OnReplayButton();
    void OnReplayByAdButton();
    void OnBackLobbyButton();
    // The back key leaves for the lobby: closing the screen alone would strand the player on a
    // finished mission that has no way out.
    void OnAndroidBack() override;
    // The first inventory item that is a consumable of that type, or none.
    static std::shared_ptr<LootItem> GetInventoryItem(LootConsumableItemConfig::ConsumableType type);

    // What the run used up, as shown.
    const std::vector<std::shared_ptr<LootItem>>& Spent() const { return spent; }

    void awake() override;
    void onDestroy() override;

protected:
    void Refresh() override;

private:
    // The run state of the intent's screen, or none.
    GameState* fieldState() const;
    void Settle(const FinalIntent& intent);
    LoseButtons ChooseLoseButtons(const GameContext& context) const;
    void ShowSpent();

    std::weak_ptr<FinalIntent> settled;
    std::vector<std::shared_ptr<LootItem>> spent;
    LoseButtons buttons = LoseButtons::None;
    // A button has ended the screen's part: a second tap while it closes does nothing.
    bool leaving = false;
    ButtonBindings bindings;
};

} // namespace game

template <>
struct eng::EnumNames<game::FinalScreen::LoseButtons> {
    using T = game::FinalScreen::LoseButtons;
    static constexpr std::array<std::pair<std::string_view, T>, 4> values{{{"None", T::None},
                                                                          {"Lose_ReplayMedicine", T::Lose_ReplayMedicine},
                                                                          {"Lose_ReplayAD", T::Lose_ReplayAD},
                                                                          {"Lose_NoReplay", T::Lose_NoReplay}}};
};
