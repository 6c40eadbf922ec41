/*
 * Shows the held and the offered contracts as cards and applies the player's answers to the saves.
 * Refresh gives each card a callback that starts HeldAction or IncomeAction. Both change the saves
 * first, then wait for the card to show its new status, and finally refresh or close the screen.
 * New offers enter through CheckToMailIncome, which does not redraw by itself.
 */
#include "game/screens/IncomeScreen.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "game/field/GameManager.h"
#include "game/mission/GameSaves.h"

ENG_REGISTER_COMPONENT(game::IncomeScreen);

namespace game {

namespace {
using Contracts = eng::nrbf::List<std::shared_ptr<ContractData>>;

// The saved lists may be null. A new list is stored through the reference, so it becomes part of
// the saves and callers can dereference the result.
Contracts& Ensure(Contracts& list) {
    if (!list) list = eng::nrbf::makeList<std::shared_ptr<ContractData>>();
    return list;
}
} // namespace

void IncomeScreen::awake() {
    BasicScreen<IncomeIntent>::awake();
    bindings.Bind(backButton, [this] { OnBackButton(); });
    bindings.Bind(pushIncomeButton, [this] { OnPushIncomeButton(); });
}

void IncomeScreen::onDestroy() {
    bindings.Clear();
    BasicScreen<IncomeIntent>::onDestroy();
}

void IncomeScreen::Refresh() {
    BasicScreen<IncomeIntent>::Refresh();
    const auto intent = Model();
    const IncomeIntent::Filter filter = intent ? intent->filter : IncomeIntent::Filter::Active;
    const auto& data = GameSaves::Data();
    eng::Handle<IncomeScreen> self(*this);
    std::vector<std::shared_ptr<ContractInfo>> cards;
    auto add = [&](const Contracts& list, bool income) {
        if (!list) return;
        // The callbacks hold handles to the screen and the card, since either can go while an
        // action is waiting; the contract itself is shared.
        for (const auto& contract : *list)
            cards.push_back(std::make_shared<ContractInfo>(contract, income, [self, contract, income](ContractView& card,
                                                                                                  ContractView::Status s) {
                eng::Handle<ContractView> view(card);
                eng::spawn(income ? IncomeAction(self, view, contract, s) : HeldAction(self, view, contract, s));
            }));
    };
    // Active leaves only the held contracts and Income only the offers; another filter shows both,
    // held ones first. A screen without a model falls back to Active.
    if (filter != IncomeIntent::Filter::Income) add(data->contracts, false);
    if (filter != IncomeIntent::Filter::Active) add(data->income, true);
    contracts.SetModeles(cards);
    emptyState.SetState(cards.empty());
}

eng::Task<void> IncomeScreen::HeldAction(eng::Handle<IncomeScreen> self, eng::Handle<ContractView> card,
                                         std::shared_ptr<ContractData> contract, ContractView::Status status) {
    if (status == ContractView::Status::Select) {
        GameSaves::ChangeAndSave([&](GameSavesData& d) {
            const auto& list = Ensure(d.contracts);
            // The index is looked up at the moment of choice, by identity of the contract. If it
            // is no longer held, the earlier selection stays, yet the screen closes all the same.
            const auto at = std::find(list->begin(), list->end(), contract);
            if (at != list->end()) d.contractSelected = static_cast<int32_t>(at - list->begin());
        });
        if (self) self->Close();
        co_return;
    }
    if (status != ContractView::Status::Declined) co_return;
    // Saved before the card's wait, so leaving the screen in the meantime does not bring the
    // contract back.
    GameSaves::ChangeAndSave([&](GameSavesData& d) { std::erase(*Ensure(d.contracts), contract); });
    if (card) co_await card->SetStatus(ContractView::Status::Declined);
    if (self) self->Refresh();
}

eng::Task<void> IncomeScreen::IncomeAction(eng::Handle<IncomeScreen> self, eng::Handle<ContractView> card,
                                           std::shared_ptr<ContractData> contract, ContractView::Status status) {
    if (status != ContractView::Status::Accept && status != ContractView::Status::Declined) co_return;
    const auto& data = GameSaves::Data();
    const bool accept = status == ContractView::Status::Accept;
    if (accept && data->contracts && static_cast<int32_t>(data->contracts->size()) > kHeldToAcceptMax) {
        eng::Log::error("CAN'T ACCEPT MORE CONTRACTS");
    } else {
        GameSaves::ChangeAndSave([&](GameSavesData& d) {
            // Removal and acceptance happen in one change, so no save between them can hold the
            // contract twice or lose it.
            std::erase(*Ensure(d.income), contract);
            if (accept) Ensure(d.contracts)->push_back(contract);
        });
        if (card) co_await card->SetStatus(status);
    }
    if (!self) co_return;
    // The saves are read again after the change. The screen stays open while offers remain, which
    // also covers a refused acceptance, and closes with the last one.
    if (const auto& now = GameSaves::Data(); now->income && !now->income->empty()) self->Refresh();
    else self->Close();
}

void IncomeScreen::OnPushIncomeButton() {
    // The positive count brings offers even when the mailing period has not passed; the mailbox
    // limit still applies.
    CheckToMailIncome(eng::Random::instance().range(2, 5), 0.66f);
    Refresh();
}

void IncomeScreen::CheckToMailIncome(int32_t hardAddCount, float qualityModifier) {
    const auto& data = GameSaves::Data();
    int32_t n = GameSavesData::GetSecondsFromTime(data->incomeLastTime) > kMailPeriodSeconds
                    ? eng::Random::instance().range(1, 4)
                    : 0;
    if (hardAddCount > 0) n += hardAddCount;
    const int32_t held = data->income ? static_cast<int32_t>(data->income->size()) : 0;
    // Timed and added offers share the free room: with 5 wanted and room for 2, only 2 are mailed.
    // A full mailbox returns below without touching incomeLastTime, so a mailing that is due stays
    // due until there is room.
    n = std::min(n, ContractsConfig::mailboxMaxCount - held);
    if (n <= 0) return;
    GameManager* manager = GameManager::Instance();
    ContractsConfig* config = manager ? manager->contractsConfig.get() : nullptr;
    if (!config) {
        eng::Log::error("No contract configuration: no contract is mailed");
        return;
    }
    std::vector<std::shared_ptr<ContractData>> mailed;
    for (int32_t i = 0; i < n; ++i) mailed.push_back(config->GetNewContract(nullptr, nullptr, qualityModifier));
    GameSaves::ChangeAndSave([&](GameSavesData& d) {
        auto& income = *Ensure(d.income);
        income.insert(income.end(), mailed.begin(), mailed.end());
        // The period restarts after any mailing, including one asked for by the button.
        d.incomeLastTime = GameSavesData::TimestampNow();
    });
}

} // namespace game
