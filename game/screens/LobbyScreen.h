#pragma once
// The screen between missions: it holds one contract card and starts the pre-game screen with
// it. Opened after a run, it settles the run once (collected loot, stage pay, contract reward and
// reputation on loot-show screens), stamps or punches the card, draws the next contract with the
// card's fly animation and opens the next area once the reputation reaches its target.
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SimpleDisposable.h"
#include "game/mission/GameContext.h"
#include "game/screens/ContractView.h"
#include "game/screens/ReputationCurrencyView.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/UIStates.h"

namespace game {

class LobbyScreen : public BasicScreen<EmptyModel> {
public:
    // The pre-game screen is pushed by its template's name.
    static constexpr const char* kPreGameTemplate = "UIPreGameScreen";
    static constexpr bool enableMailbox = false;

    eng::Handle<ContractView> currentContract;
    eng::Handle<ReputationCurrencyView> reputationView;
    UIStates<bool> hasContract;
    UIStates<bool> hasMailbox;  // unused while there is no mailbox
    UIStates<bool> lockState;
    eng::Handle<eng::Text> mailboxCountText;  // unused while there is no mailbox
    eng::Handle<eng::RectTransform> buttonsRect;
    eng::Handle<eng::Button> startButton;
    eng::Handle<eng::Button> mailboxButton;  // does nothing while there is no mailbox

    template <class V>
    void describe(V& v) {
        BasicScreen<EmptyModel>::describe(v);
        v("currentContract", currentContract);
        v("reputationView", reputationView);
        v("hasContract", hasContract);
        v("hasMailbox", hasMailbox);
        v("lockState", lockState);
        v("mailboxCountText", mailboxCountText);
        v("buttonsRect", buttonsRect);
        v("startButton", startButton);
        v("mailboxButton", mailboxButton);
    }

    // Set when a contract is completed.
    bool hasSuccessfulContract = false;
    // The reputation will reach the area's target once the rewards on screen are stored.
    bool IsFinishedCurrentArea = false;

    // Locks the screen and folds the buttons away; releasing unfolds them, then runs endAction.
    std::shared_ptr<SimpleDisposable> LockProccess(std::function<void()> endAction = {});

    void OnStartButton();
    void OnIncomeMailButton() { OpenIncomeScreen(true); }
    void OpenIncomeScreen(bool) {}
    void RefreshMailbox() {}

    void RefreshContract();
    void GetNextContract();
    // Draws a contract when asked or none is held (with the card's fly-out and fly-in when
    // refreshAndAnim), then opens the next area when the current one is finished.
    eng::Task<void> TryToGetNewContract(bool refreshAndAnim, bool hard);
    // Settles the last run of the contract (the card's when none is given), once per run.
    eng::Task<void> CheckContractResults(std::shared_ptr<ContractData> contract = nullptr);

    void OnAndroidBack() override {}
    void awake() override;
    void onDestroy() override;

protected:
    void Prepare() override;
    void Refresh() override { RefreshMailbox(); }

private:
    ButtonBindings bindings;

    static eng::Task<void> NewContractRoutine(eng::Handle<LobbyScreen> self, bool refreshAndAnim, bool hard);
    static eng::Task<void> ResultsRoutine(eng::Handle<LobbyScreen> self, std::shared_ptr<ContractData> contract);
    static eng::Task<void> SettleRoutine(eng::Handle<LobbyScreen> self, std::shared_ptr<ContractData> contract);
    static eng::Task<void> CardFlyRoutine(eng::Handle<LobbyScreen> self);
    static eng::Task<void> OpenNextAreaRoutine(eng::Handle<LobbyScreen> self);
    static eng::Task<void> ReplaceWithPreGame(eng::Handle<SimpleNavigation> navigation, eng::Handle<LobbyScreen> lobby,
                                              std::shared_ptr<GameContext> game);
    static void ChangeArea(eng::Handle<LobbyScreen> lobby);
    std::shared_ptr<ContractData> CardContract() const;
    bool AreaFinished() const;
};

} // namespace game
