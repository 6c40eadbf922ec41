/*
 * Settles a finished run once, then draws its result and handles the ways out. Refresh keeps the
 * run's context for use after the screen, has Settle spend the equipment and pick the buttons on
 * the first pass for an intent, and on later passes redraws from the stored results. The button
 * handlers share the leaving flag, so a single tap decides between restarting the floor and going
 * to the lobby.
 */
#include "game/screens/FinalScreen.h"

#include <algorithm>
#include <limits>

#include "engine/data/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/SceneSingleton.h"
#include "game/field/SpyField.h"
#include "game/level/CinematicController.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LootItemStatic.h"
#include "game/units/Unit.h"

ENG_REGISTER_COMPONENT(game::FinalScreen);

namespace game {

namespace {

// The shared pointer keeps the context alive after the game screen it came from is gone.
struct LastRun : Singleton<LastRun> {
    std::shared_ptr<GameContext> context;
};

constexpr float kShowStepDelay = 0.5f;

// Stops at the largest int32_t, because signed overflow is undefined behaviour.
void CountUp(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

} // namespace

std::shared_ptr<GameContext>& FinalScreen::lastGameContext() { return LastRun::Instance().context; }

void FinalScreen::awake() {
    BasicScreen<FinalIntent>::awake();
    bindings.Bind(replayButton, [this] { OnReplayButton(); });
    bindings.Bind(replayByAdButton, [this] { OnReplayByAdButton(); });
    bindings.Bind(backLobbyButton, [this] { OnBackLobbyButton(); });
}

void FinalScreen::onDestroy() {
    // The bound lambdas capture this, so they are dropped before the base teardown.
    bindings.Clear();
    BasicScreen<FinalIntent>::onDestroy();
}

GameState* FinalScreen::fieldState() const {
    const auto intent = Model();
    GameScreen* screen = intent ? intent->screen.get() : nullptr;
    SpyField* field = screen ? screen->field.get() : nullptr;
    return field ? field->state.get() : nullptr;
}

void FinalScreen::Refresh() {
    BasicScreen<FinalIntent>::Refresh();
    const auto intent = Model();
    if (!intent) return;
    GameScreen* screen = intent->screen.get();
    if (auto context = screen ? screen->Model() : nullptr) lastGameContext() = context;
    // Every resume refreshes; the run is settled only on the first.
    if (settled.lock() != intent) {
        // Held weakly, so remembering which intent was settled doesn't keep it alive.
        settled = intent;
        Settle(*intent);
    }
    sussessState.SetState(intent->success);
    buttonsState.SetState(buttons);
    ShowSpent();
}

void FinalScreen::Settle(const FinalIntent& intent) {
    GameScreen* screen = intent.screen.get();
    const auto context = screen ? screen->Model() : nullptr;
    if (!context) {
        spent.clear();
        buttons = intent.success ? LoseButtons::None : LoseButtons::Lose_NoReplay;
        return;
    }
    spent = GameLootModule::SpendEquipment(context->equipment);
    // Runs after the spending, when the counts are final, and before ChooseLoseButtons, which
    // looks through what is left.
    std::erase_if(context->equipment, [](const std::shared_ptr<LootItem>& item) { return !item || item->Count <= 0; });
    if (intent.success) {
        if (context->contract) context->contract->MarkPassLevel();
        buttons = LoseButtons::None;
        return;
    }
    buttons = ChooseLoseButtons(*context);
}

FinalScreen::LoseButtons FinalScreen::ChooseLoseButtons(const GameContext& context) const {
    // Tested ahead of the replay limit and the other conditions, so a loss on the contract with
    // index 0 offers the ad replay however often it was used.
    if (context.contract && context.contract->index == 0) return LoseButtons::Lose_ReplayAD;
    const GameState* state = fieldState();
    // OnReplayByAdButton raises this count, so at 0, 1 or 2 a replay is still possible and at 3 it
    // isn't.
    if (!state || state->failReplaysCount >= 3) return LoseButtons::Lose_NoReplay;
    // What counts here is a positive Hash, whatever the item's type.
    const bool hasWeapon = std::any_of(context.equipment.begin(), context.equipment.end(),
                                       [](const std::shared_ptr<LootItem>& item) { return item && item->Hash > 0; });
    if (!hasWeapon) return LoseButtons::Lose_NoReplay;
    GameScreen* screen = Model()->screen.get();
    SpyField* field = screen ? screen->field.get() : nullptr;
    Unit* player = field ? field->playerUnit.get() : nullptr;
    return player && !player->isOutsideTheBuilding() ? LoseButtons::Lose_ReplayAD : LoseButtons::Lose_NoReplay;
}

void FinalScreen::ShowSpent() {
    spendLootList.SetModeles(spent);
    // A weapon whose uses land here has just dropped to a lower condition.
    std::vector<int32_t> thresholds;
    // A row with minUses 10 adds 9, so a weapon with exactly 9 uses is marked Obsolete, while 8 or
    // 10 match only if another row yields them. Without the module the list stays empty and no
    // weapon is marked that way.
    if (auto module = GameLootModule::instance())
        for (const auto& row : module->conditionRarityConfigs) thresholds.push_back(row.minUses - 1);
    const std::vector<LootView*> views = spendLootList.Views();
    for (size_t i = 0; i < views.size(); ++i) {
        LootView& view = *views[i];
        const auto item = view.Model();
        float scale = 0.85f;
        float duration = 0.4f;
        // Non-weapons, views without an item and weapons with no count left take the Broke state,
        // so the threshold test below sees just weapons that remain.
        if (view.typeState.Value() != LootView::ItemType::Weapon || !item || item->Count <= 0) {
            view.specialState.SetState(LootView::SpecialType::Broke);
            scale = 1.0f;
            duration = 0.8f;
        } else if (std::find(thresholds.begin(), thresholds.end(), LootItemStatic::Uses(*item)) != thresholds.end()) {
            view.specialState.SetState(LootView::SpecialType::Obsolete);
            scale = 1.0f;
            duration = 0.8f;
        }
        const eng::Handle<eng::Transform> transform(view.transform());
        // Starting from zero keeps a card hidden until its delay is over; the third card, i = 2,
        // begins to grow after 1 s.
        transform->setLocalScale(glm::vec3(0.0f));
        eng::tween::to(eng::localScaleOf(transform), glm::vec3(scale), duration)
            .setEase(eng::Ease::OutBack)
            .setDelay(kShowStepDelay * static_cast<float>(i));
    }
}

void FinalScreen::OnReplayButton() {
    if (leaving || !IsActive()) return;
    leaving = true;
    // The intent and the state are fetched before Close, so the later steps don't have to ask a
    // closing screen for its model.
    const auto intent = Model();
    GameState* state = fieldState();
    Close();
    if (state) {
        state->hasMedicine = false;
        CountUp(state->floorUsedMedicine);
    }
    // The restart goes ahead even when the storage holds no medicine to spend.
    if (auto medicine = GetInventoryItem(LootConsumableItemConfig::ConsumableType::Medicine))
        GameLootModule::SpendEquipment({medicine});
    if (GameScreen* screen = intent ? intent->screen.get() : nullptr) screen->OnRestartFloor();
}

void FinalScreen::OnReplayByAdButton() {
    // Repeats OnReplayButton's guard so that an ignored tap doesn't raise the count. The leaving
    // flag must stay unset here, or OnReplayButton would return at once.
    if (leaving || !IsActive()) return;
    if (GameState* state = fieldState()) CountUp(state->failReplaysCount);
    OnReplayButton();
}

void FinalScreen::OnBackLobbyButton() {
    if (leaving || !IsActive()) return;
    leaving = true;
    // A cinematic is ended before the switch to the lobby is requested.
    if (CinematicController* cinematic = CinematicController::Instance()) cinematic->End();
    if (BasicLayer* layer = BasicLayer::Instance()) layer->ToLobby();
}

void FinalScreen::OnAndroidBack() {
    if (!Lock()) OnBackLobbyButton();
}

std::shared_ptr<LootItem> FinalScreen::GetInventoryItem(LootConsumableItemConfig::ConsumableType type) {
    const auto& data = LootSaves::Data();
    // Missing save data gives the same result as a storage without a match: null.
    if (!data || !data->Storage) return nullptr;
    for (const auto& item : *data->Storage) {
        auto consumable = item ? std::dynamic_pointer_cast<LootConsumableItemConfig>(item->GetInfo()) : nullptr;
        if (consumable && consumable->consumable == type) return item;
    }
    return nullptr;
}

} // namespace game
