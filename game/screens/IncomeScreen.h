#pragma once
// The mailbox of offered contracts: the held contracts (select or decline) and the offers in the
// mailbox (accept or decline), with new offers mailed every 20 minutes. Nothing in the game opens
// it yet.
#include <cstdint>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "game/screens/ContractView.h"
#include "engine/ui/Button.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/UIList.h"
#include "game/ui/UIStates.h"

namespace game {

class IncomeIntent {
public:
    enum class Filter : int32_t { Active = 0, Income = 1, All = 2 };

    explicit IncomeIntent(Filter filter) : filter(filter) {}

    Filter filter = Filter::Active;
};

class IncomeScreen : public BasicScreen<IncomeIntent> {
public:
    static constexpr int32_t kHeldToAcceptMax = 4;
    static constexpr float kMailPeriodSeconds = 20 * 60;

    // Mailbox offers are drawn with incomePrefab, held contracts with the list's own template.
    class ContractsList : public UIList<ContractView, ContractInfo> {
    public:
        eng::Handle<ContractView> incomePrefab;

        template <class V>
        void describe(V& v) {
            UIList<ContractView, ContractInfo>::describe(v);
            v("incomePrefab", incomePrefab);
        }

    protected:
        ContractView* GetPrefabByModel(const Model& model) override {
            if (model && model->isIncome) return incomePrefab.get();
            return UIList<ContractView, ContractInfo>::GetPrefabByModel(model);
        }
    };

    ContractsList contracts;
    UIStates<bool> emptyState;  // true: nothing to show
    eng::Handle<eng::Button> backButton;
    eng::Handle<eng::Button> pushIncomeButton;

    template <class V>
    void describe(V& v) {
        BasicScreen<IncomeIntent>::describe(v);
        v("contracts", contracts);
        v("emptyState", emptyState);
        v("backButton", backButton);
        v("pushIncomeButton", pushIncomeButton);
    }

    void OnPushIncomeButton();
    void OnBackButton() { Close(); }
    // Mails up to 1-3 offers once 20 minutes passed since the last mail, plus hardAddCount, never
    // past the mailbox's size.
    void CheckToMailIncome(int32_t hardAddCount, float qualityModifier);

    void awake() override;
    void onDestroy() override;

protected:
    void Refresh() override;

private:
    ButtonBindings bindings;

    static eng::Task<void> HeldAction(eng::Handle<IncomeScreen> self, eng::Handle<ContractView> card,
                                      std::shared_ptr<ContractData> contract, ContractView::Status status);
    static eng::Task<void> IncomeAction(eng::Handle<IncomeScreen> self, eng::Handle<ContractView> card,
                                        std::shared_ptr<ContractData> contract, ContractView::Status status);
};

} // namespace game

template <>
struct eng::EnumNames<game::IncomeIntent::Filter> {
    using T = game::IncomeIntent::Filter;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"Active", T::Active}, {"Income", T::Income}, {"All", T::All}}};
};
