/*
 * Runs the lobby: shows the selected contract, starts a game with it, and afterwards settles the
 * run, pays its rewards and draws the next contract or opens the next area. Prepare spawns two
 * flows, one filling an empty contract list and one settling a finished run, which then ends by
 * calling the first. The flows are static coroutines that hold a Handle and test it again after
 * waits, since the lobby may be gone by then. GameSaves carries progress from one lobby instance
 * to the next.
 */
#include "game/screens/LobbyScreen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/field/GameManager.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootSaves.h"
#include "game/mission/GameSaves.h"
#include "game/screens/AreaPresentable.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/FinalScreen.h"
#include "game/screens/PresentationScreen.h"
#include "game/services/audio/AudioSourcesManager.h"
#include "game/services/audio/MusicPlayer.h"
#include "game/ui/IScreenSounds.h"
#include "game/ui/PendingEndActions.h"
#include "game/ui/SimleNavigationStatic.h"

ENG_REGISTER_COMPONENT(game::LobbyScreen);

namespace game {

namespace {
using Items = std::vector<std::shared_ptr<LootItem>>;

constexpr int kTopCheckMs = 500;
constexpr float kFlyDistance = 1200.0f;

void StartMusic(const std::string& key, float enterTime, float forTime) {
    if (MusicPlayer* music = MusicPlayer::instanceLast()) music->StartSnapshot(key, enterTime, forTime);
}

// IUIScreen is not itself a component, so the life token comes from a cross-cast to
// eng::Component. A null screen or one that is no component gives an empty handle.
eng::Handle<IUIScreen> HandleOf(IUIScreen* screen) {
    auto* component = dynamic_cast<eng::Component*>(screen);
    return component ? eng::Handle<IUIScreen>(screen, component->lifeToken()) : eng::Handle<IUIScreen>();
}

// Until the top screen is a lobby again (or there is no stack any more).
eng::Task<void> WaitForLobbyOnTop() {
    return eng::pollUntil(
        [] {
            SimpleNavigation* navigation = SimpleNavigation::Instance();
            // A missing navigation counts as done, so a waiting flow does not hang once the stack
            // is gone.
            return !navigation || dynamic_cast<LobbyScreen*>(navigation->LastScreen()) != nullptr;
        },
        kTopCheckMs);
}

// Shows the rewards on the loot-show screen, which stores them when it closes, and waits for it.
eng::Task<void> ShowRewards(Items items, bool preventNextBox, bool isAutoclose) {
    auto module = LootModule::instance();
    auto screens = module ? module->lootScreens.lock() : nullptr;
    if (!screens) {
        eng::Log::error("No loot-show screen: the rewards are stored without it");
        if (module)
            for (const auto& item : items) module->AppendToStorageSingleItem(item);
        co_return;
    }
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    // The top screen is compared before and after the push, because if nothing new was pushed the
    // wait would be on the screen already there, which may be the lobby itself.
    IUIScreen* before = navigation ? navigation->LastScreen() : nullptr;
    screens->PushLootShow(std::move(items), nullptr, preventNextBox, isAutoclose);
    navigation = SimpleNavigation::Instance();
    IUIScreen* shown = navigation ? navigation->LastScreen() : nullptr;
    if (shown && shown != before) co_await SimleNavigationStatic::WaitForFinish(HandleOf(shown));
}

ContractsConfig* Contracts() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->contractsConfig.get() : nullptr;
}

// Rewards already saved as paid that no loot-show screen holds yet: a pause or quit before they
// are handed over stores them at once (and they are not shown then), and so does a flow that ends
// before handing them over.
class OwedRewards {
public:
    explicit OwedRewards(Items items) : state_(std::make_shared<State>()) {
        state_->items = std::move(items);
        // The action captures the shared state and not `this`, so it stays valid after the
        // OwedRewards object is gone. The `handed` flag lets only one side, this action or
        // HandOver, take the items.
        state_->id = PendingEndActions::Instance().Add([state = state_] {
            if (state->handed) return;
            state->handed = true;
            if (auto module = LootModule::instance())
                for (const auto& item : state->items) module->AppendToStorageSingleItem(item);
        });
    }
    OwedRewards(const OwedRewards&) = delete;
    OwedRewards& operator=(const OwedRewards&) = delete;
    ~OwedRewards() {
        if (!state_->handed) PendingEndActions::RunIfPending(state_->id);
    }

    Items& items() { return state_->items; }
    // The items for the caller to show, or none when they were stored already.
    std::optional<Items> HandOver() {
        if (state_->handed) return std::nullopt;
        // Set before RunIfPending: the pending action then sees the flag and returns without
        // storing. In the reverse order it would store the items, and the caller would show and
        // store them a second time.
        state_->handed = true;
        PendingEndActions::RunIfPending(state_->id);
        return state_->items;
    }

private:
    struct State {
        Items items;
        PendingEndActions::Id id = 0;
        bool handed = false;
    };
    std::shared_ptr<State> state_;
};

// Releases the lock however the flow ends.
struct LockGuard {
    std::shared_ptr<SimpleDisposable> lock;
    ~LockGuard() {
        if (lock) lock->Dispose();
    }
};
} // namespace

void LobbyScreen::awake() {
    BasicScreen<EmptyModel>::awake();
    bindings.Bind(startButton, [this] { OnStartButton(); });
    bindings.Bind(mailboxButton, [this] { OnIncomeMailButton(); });
}

void LobbyScreen::onDestroy() {
    bindings.Clear();
    BasicScreen<EmptyModel>::onDestroy();
}

void LobbyScreen::Prepare() {
    BasicScreen<EmptyModel>::Prepare();
    eng::spawn(TryToGetNewContract(true, false), lifeToken());
    // Has to come before CheckContractResults, which is called without a contract here:
    // ResultsRoutine then finds it through the hasContract state and the card model set by this
    // call.
    RefreshContract();
    eng::spawn(CheckContractResults(), lifeToken());
    lockState.SetState(false);
}

// Shrinks the buttons to nothing over 0.4 s and takes the base screen's lock. The caller must keep
// the returned object and dispose it; disposing releases the base lock, restores the buttons and
// runs endAction last, even if the lobby is gone by then.
std::shared_ptr<SimpleDisposable> LobbyScreen::LockProccess(std::function<void()> endAction) {
    lockState.SetState(true);
    eng::Handle<eng::Transform> buttons;
    if (eng::RectTransform* rect = buttonsRect.get()) buttons = eng::Handle<eng::Transform>(rect->transform());
    if (buttons) {
        // Stops a scale tween still running from an earlier lock or unlock, which would otherwise
        // drive the same scale against the new one.
        eng::tween::kill(buttons);
        eng::tween::to(eng::localScaleOf(buttons), glm::vec3(0.0f), 0.4f).setEase(eng::Ease::OutSine);
    }
    auto baseLock = BasicScreen<EmptyModel>::LockProccess();
    eng::Handle<LobbyScreen> self(*this);
    return std::make_shared<SimpleDisposable>([self, buttons, baseLock, endAction = std::move(endAction)] {
        baseLock->Dispose();
        if (LobbyScreen* screen = self.get()) screen->lockState.SetState(false);
        if (buttons) {
            eng::tween::kill(buttons);
            eng::tween::to(eng::localScaleOf(buttons), glm::vec3(1.0f), 0.2f).setEase(eng::Ease::OutBack);
        }
        if (endAction) endAction();
    });
}

void LobbyScreen::OnStartButton() {
    auto game = std::make_shared<GameContext>();
    game->contract = CardContract();
    eng::Handle<LobbyScreen> self(*this);
    auto replace = [self, game] {
        SimpleNavigation* navigation = SimpleNavigation::Instance();
        if (!navigation) return;
        // Spawned without the lobby's life token, unlike the flows in Prepare, because the lobby
        // is popped halfway through and the push of the next screen still has to follow.
        eng::spawn(ReplaceWithPreGame(eng::Handle<SimpleNavigation>(*navigation), self, game));
    };
    if (BasicLayer* layer = BasicLayer::Instance()) layer->FadeWithAction(replace, false);
    else replace();
}

eng::Task<void> LobbyScreen::ReplaceWithPreGame(eng::Handle<SimpleNavigation> navigation, eng::Handle<LobbyScreen> lobby,
                                                std::shared_ptr<GameContext> game) {
    // The pop is awaited so that the lobby has left the stack before the next screen is pushed.
    // The navigation handle is resolved again afterwards, as it may have died during the wait.
    if (lobby && navigation) co_await navigation->Pop(eng::Handle<IUIScreen>(lobby), true);
    if (SimpleNavigation* n = navigation.get()) n->PushNamed<UIScreen<GameContext>>(kPreGameTemplate, std::move(game));
}

std::shared_ptr<ContractData> LobbyScreen::CardContract() const {
    const ContractView* card = currentContract.get();
    const auto info = card ? card->Model() : nullptr;
    return info ? info->data : nullptr;
}

bool LobbyScreen::AreaFinished() const {
    const GameManager* manager = GameManager::Instance();
    // The flag covers the time when a reward that will complete the area is owed but not yet in
    // the saved reputation; SettleRoutine sets it and OpenNextAreaRoutine clears it.
    return (manager && manager->IsFinishedCurrentArea()) || IsFinishedCurrentArea;
}

void LobbyScreen::RefreshContract() {
    const auto& data = GameSaves::Data();
    if (!data->contracts || data->contracts->empty()) {
        hasContract.SetState(false);
        return;
    }
    hasContract.SetState(true);
    auto& list = *data->contracts;
    // The saved index can outlive the list it pointed into, since GetNextContract replaces the
    // list without touching the index. With one contract and a saved index of 3, the selection
    // falls back to 0.
    if (data->contractSelected < 0 || static_cast<size_t>(data->contractSelected) >= list.size())
        GameSaves::ChangeAndSave([](GameSavesData& d) { d.contractSelected = 0; });
    auto contract = list[static_cast<size_t>(data->contractSelected)];
    eng::Handle<LobbyScreen> self(*this);
    if (ContractView* card = currentContract.get())
        card->SetModel(std::make_shared<ContractInfo>(contract, false, [self](ContractView&, ContractView::Status) {
            if (LobbyScreen* screen = self.get()) screen->OpenIncomeScreen(false);
        }));
}

// Replaces the whole saved list, with one new contract or, when the area is finished, with an
// empty list. Without a configuration the save is left as it was.
void LobbyScreen::GetNextContract() {
    const bool finished = AreaFinished();
    std::shared_ptr<ContractData> next;
    if (!finished) {
        ContractsConfig* config = Contracts();
        if (!config) {
            eng::Log::error("No contract configuration: no contract is drawn");
            return;
        }
        next = config->GetNewContract(nullptr, nullptr, 1);
    }
    GameSaves::ChangeAndSave([&](GameSavesData& d) {
        d.contracts = next ? eng::nrbf::makeList<std::shared_ptr<ContractData>>({next})
                           : eng::nrbf::makeList<std::shared_ptr<ContractData>>();
    });
}

eng::Task<void> LobbyScreen::TryToGetNewContract(bool refreshAndAnim, bool hard) {
    return NewContractRoutine(eng::Handle<LobbyScreen>(*this), refreshAndAnim, hard);
}

eng::Task<void> LobbyScreen::NewContractRoutine(eng::Handle<LobbyScreen> self, bool refreshAndAnim, bool hard) {
    if (!self) co_return;
    const auto& data = GameSaves::Data();
    // Without `hard`, a contract is drawn only when none is held, so a contract with milestones
    // left survives this call. The area check below runs either way.
    if (hard || !data->contracts || data->contracts->empty()) {
        self->GetNextContract();
        if (refreshAndAnim) co_await CardFlyRoutine(self);
    }
    if (self && self->AreaFinished()) co_await OpenNextAreaRoutine(self);
}

// Flies the old card out to the right, swaps the contract while it is out of place, then flies it
// in from the left. The caller must pass a live lobby, since `self` is used before the first
// check.
eng::Task<void> LobbyScreen::CardFlyRoutine(eng::Handle<LobbyScreen> self) {
    eng::Handle<ContractView> card = self->currentContract;
    if (!card) {
        self->RefreshContract();
        co_return;
    }
    const eng::Handle<eng::Transform> t(card->transform());
    // A card with no contract yet has nothing to fly out, so only the entry is played.
    if (card->Model() && card->Model()->data) {
        AudioSourcesManager::Play(card->audioFlyEffect);
        auto out = eng::tween::sequence();
        out.append(eng::tween::value(eng::axisOf(t, eng::Axis::X), 0.0f, kFlyDistance, 0.4f).setEase(eng::Ease::InCubic));
        out.join(eng::tween::from(eng::localScaleOf(t), t->localScale() + glm::vec3(0.8f), 0.2f));
        out.join(eng::tween::value(eng::rotationZOf(t), 0.0f, -90.0f, 0.4f).setEase(eng::Ease::InCirc));
        out.interval(0.3f);
        co_await out.completion();
    }
    if (!self || !card) co_return;
    // The model changes only here, between the two flights, so the player does not see the text
    // switch on a resting card.
    self->RefreshContract();
    if (card->Model() && card->Model()->data) AudioSourcesManager::Play(card->audioFlyEffect);
    auto in = eng::tween::sequence();
    in.append(eng::tween::value(eng::axisOf(t, eng::Axis::X), -kFlyDistance, 0.0f, 0.5f).setEase(eng::Ease::OutBack));
    in.join(eng::tween::value(eng::rotationZOf(t), 90.0f, 0.0f, 0.6f).setEase(eng::Ease::OutBack));
    in.join(eng::tween::value(eng::localScaleOf(t), glm::vec3(0.5f), glm::vec3(1.1f), 0.4f));
    // Appended after the joined tweens, the longest of which takes 0.6 s, to settle the overshoot
    // from 1.1 back to 1.
    in.append(eng::tween::to(eng::localScaleOf(t), glm::vec3(1.0f), 0.1f));
    co_await in.completion();
}

eng::Task<void> LobbyScreen::OpenNextAreaRoutine(eng::Handle<LobbyScreen> self) {
    // Cleared at the start, so from here on AreaFinished rests on the manager alone and this flag
    // does not open another area.
    self->IsFinishedCurrentArea = false;
    co_await eng::delayMs(500);
    const GameManager* manager = GameManager::Instance();
    const AreasConfig::AreaInfo* next = manager ? manager->GetArea(std::nullopt, 1) : nullptr;
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    // The area card is optional: with no next area or no navigation it is skipped, and the area
    // change below still runs.
    if (next && navigation) {
        auto data = std::make_shared<PresentationData>(AreaPresentable::AsPresentable(*next), nullptr);
        if (PresentationScreen* card = navigation->Push<PresentationScreen>(data))
            co_await SimleNavigationStatic::WaitForFinish(eng::Handle<PresentationScreen>(*card));
    }
    co_await eng::delayMs(500);
    auto change = [self] { ChangeArea(self); };
    if (BasicLayer* layer = BasicLayer::Instance()) layer->FadeWithAction(change, false);
    else change();
}

// Moves the save to the next area and replaces the lobby. The reputation target is read before
// areaNum is raised and then subtracted, so any surplus carries over: 12 points against a target
// of 10 leave 2. The emptied contract list makes the new lobby draw a contract in its Prepare.
void LobbyScreen::ChangeArea(eng::Handle<LobbyScreen> lobby) {
    GameManager* manager = GameManager::Instance();
    const int32_t target = manager ? manager->GetReputationTarget() : 0;
    int32_t areaNum = 0;
    GameSaves::ChangeAndSave([&](GameSavesData& d) {
        ++d.areaNum;
        areaNum = d.areaNum;
        if (d.Reputation) d.Reputation->SetValue(d.Reputation->Value() - target);
        d.contracts = eng::nrbf::makeList<std::shared_ptr<ContractData>>();
    });
    if (SimpleNavigation* navigation = SimpleNavigation::Instance(); navigation && lobby)
        eng::spawn(navigation->Replace<LobbyScreen>(nullptr, eng::Handle<IUIScreen>(lobby), false));
    if (manager) manager->LogEvent_AreaOpen(areaNum);
}

eng::Task<void> LobbyScreen::CheckContractResults(std::shared_ptr<ContractData> contract) {
    return ResultsRoutine(eng::Handle<LobbyScreen>(*this), std::move(contract));
}

eng::Task<void> LobbyScreen::ResultsRoutine(eng::Handle<LobbyScreen> self, std::shared_ptr<ContractData> contract) {
    if (!self) co_return;
    if (!contract && self->hasContract.Value()) contract = self->CardContract();
    if (!GameSaves::Data()->contractRunned || !contract) {
        StartMusic("Lobby", -1, 15);
        co_return;
    }
    {
        // The inner scope releases the lock before the lobby music starts. The guard stays for all
        // of SettleRoutine, including the draw of the next contract at its end.
        LockGuard guard{self->LockProccess()};
        co_await SettleRoutine(self, contract);
    }
    StartMusic("Lobby", -1, 15);
}

eng::Task<void> LobbyScreen::SettleRoutine(eng::Handle<LobbyScreen> self, std::shared_ptr<ContractData> c) {
    // Read first, because the payout below works on the same contract object and may change the
    // answer.
    const bool won = c->isMilestoneUncollected();
    int32_t reputation = 0;
    // The run counts as handled before anything is paid: a result is never paid twice.
    GameSaves::ChangeAndSave([](GameSavesData& d) {
        d.contractRunned = false;
        d.contractPosted = 0;
    });
    // Registered before the first wait, so a pause, a quit or an early co_return during the delays
    // still stores what was collected in the run.
    std::optional<OwedRewards> collected;
    if (won) {
        if (const auto game = FinalScreen::lastGameContext())
            if (Items items = LootSaves::GroupItemsList(game->collected()); !items.empty())
                collected.emplace(std::move(items));
    }
    co_await eng::delayMs(400);
    if (!self) co_return;

    auto refreshCard = [&self] {
        // Setting the card's own model again makes it redraw the contract after its data was
        // changed in place.
        if (ContractView* card = self ? self->currentContract.get() : nullptr) card->SetModel(card->Model());
    };
    std::optional<OwedRewards> rewards;
    if (won) {
        if (collected) {
            // Nothing is shown when HandOver returns none, since a pause has then already stored
            // the items.
            if (auto items = collected->HandOver()) co_await ShowRewards(std::move(*items), false, false);
            co_await WaitForLobbyOnTop();
            co_await eng::delayMs(500);
            if (!self) co_return;
        }
        rewards.emplace(c->GetLootReward());
        refreshCard();
        // Reputation is earned only with the last milestone and equals the contract's rank index.
        // An intermediate milestone leaves it at 0, while a failed run sets it to -1 below.
        if (c->isCompletelyDone()) reputation = c->options ? c->options->rankIndex() : 0;
    } else {
        c->MarkAsFailed();
        rewards.emplace(Items{});
        refreshCard();
        reputation = -1;
    }

    const auto module = GameLootModule::instance();
    const auto reputationConfig = module ? module->reputationItem : nullptr;
    if (reputation != 0 && !reputationConfig) eng::Log::error("No reputation item: the reputation is not changed");
    if (reputationConfig) {
        Items front;
        auto item = [&](double count) {
            auto i = std::make_shared<LootItem>();
            i->ItemKey = reputationConfig->key;
            i->Count = count;
            front.push_back(std::move(i));
        };
        // A gain of 3 becomes three items of count 1, so each is a separate reward; a loss is a
        // single item of count -1.
        if (reputation == -1 || reputation == 1) item(reputation);
        else if (reputation > 1)
            for (int32_t i = 0; i < reputation; ++i) item(1);
        // Owed together with the pay from here, though shown only after the stamp.
        rewards->items().insert(rewards->items().begin(), front.begin(), front.end());
    }

    if (c->isFinished()) {
        GameSaves::ChangeAndSave([&](GameSavesData& d) {
            // Matches by pointer, so only this very contract is removed. The local `c` keeps it
            // alive for the checks that follow.
            if (d.contracts) std::erase(*d.contracts, c);
        });
        ContractView* card = self->currentContract.get();
        if (c->isCompletelyDone()) self->hasSuccessfulContract = true;
        if (card) eng::spawn(card->SetStatus(c->isCompletelyDone() ? ContractView::Status::Completed
                                                                    : ContractView::Status::Failed));
    } else if (ContractView* card = self->currentContract.get()) {
        co_await card->PunchAnim(1.0f);
        if (!self) co_return;
    }

    if (rewards->items().empty()) {
        co_await eng::delayMs(500);
        if (self) self->Refresh();
        co_return;
    }

    // Read before the rewards are handed over, while the saved value does not yet contain the new
    // reputation, which is why it is added by hand. With 8 saved, a gain of 2 and a target of 10,
    // the area counts as finished.
    const auto& saved = GameSaves::Data()->Reputation;
    const double now = saved ? saved->Value() : 0.0;
    const ReputationCurrencyView* counter = self->reputationView.get();
    const GameManager* manager = GameManager::Instance();
    const double target = counter ? counter->progressTarget() : manager ? manager->GetReputationTarget() : 0.0;
    if (target > 0 && now + reputation >= target) self->IsFinishedCurrentArea = true;

    // A failed run blocks the next box, and a reputation loss makes the screen close by itself.
    if (auto items = rewards->HandOver()) co_await ShowRewards(std::move(*items), !won, reputation < 0);

    if (c->index == 0 && c->isFinished()) {
        StartMusic("Zero", 5, -1);
        if (const ContractsConfig* config = Contracts()) IScreenSounds::PlayIfSet(config->zeroMissionAudioContractNarrative);
    }
    co_await WaitForLobbyOnTop();
    if (won) co_await eng::delayMs(1000);
    // Draws a contract only if the finished one was removed above; with milestones left the list
    // is not empty and the card stays. This is also where a finished area leads on to the next
    // one.
    if (self) co_await self->TryToGetNewContract(true, false);
}

} // namespace game
