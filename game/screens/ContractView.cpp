/*
 * Fills the contract card from its model and plays its stamp. Refresh rebuilds every part from the
 * contract, so a card can be reused for another one; the floor row is filled before the rewards,
 * which are written into that row's cells. SetStatus places the stamp at a random offset and turn,
 * then punches the card. Button presses go through Report to the model's action, together with the
 * card itself.
 */
#include "game/screens/ContractView.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/field/GameManager.h"
#include "game/loot/EnumText.h"
#include "game/mission/IGameAreas.h"
#include "game/services/audio/AudioSourcesManager.h"

ENG_REGISTER_COMPONENT(game::ContractView);

namespace game {

namespace {
constexpr float kStatusSpread = 130.0f;
constexpr int32_t kStatusTurnMin = -20;
constexpr int32_t kStatusTurnMax = 60;  // excluded
constexpr float kPunchScale = -0.15f;
constexpr float kPunchSeconds = 0.4f;

// A task that ends at once, so SetStatus can return something to await when there is no punch.
eng::Task<void> Done() { co_return; }

const ContractsConfig* Contracts() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->contractsConfig.get() : nullptr;
}
} // namespace

SimpleItemView* ContractView::ProgressList::GetPrefabByModel(const Model& model) {
    if (model && model->IntValue > 0) return goalPrefab.get();
    return SimpleList::GetPrefabByModel(model);
}

void ContractView::Refresh() {
    // Clears the stamp left by the contract shown before.
    status.SetState(Status::None);
    const auto info = Model();
    const ContractData* contract = info ? info->data.get() : nullptr;
    if (!contract) {
        // No rows left over from a contract shown before.
        const std::vector<std::shared_ptr<SimpleItemData>> none;
        progressBarList.SetModeles(none);
        qualityBarList.SetModeles(none);
        triesBarList.SetModeles(none);
        return;
    }

    std::vector<std::shared_ptr<SimpleItemData>> floors;
    if (contract->milestones) {
        const ContractsConfig* config = Contracts();
        int32_t mi = 0;
        for (const auto& m : *contract->milestones) {
            // A saved list may hold an empty slot; it still counts as a stage.
            if (m)
                for (auto& entry : contract->ToViewData(*m, mi, std::nullopt, std::nullopt, config))
                    floors.push_back(std::move(entry));
            // Counted for empty slots too: with slot 1 empty, the stage after it still gets index
            // 2.
            ++mi;
        }
    }
    progressBarList.SetModeles(floors);

    const int32_t stars = contract->options ? contract->options->rankIndex() : 0;
    std::vector<std::shared_ptr<SimpleItemData>> quality;
    for (int32_t i = 0; i < kQualityStars; ++i) {
        // With 3 stars the row gets five entries, the first three active; with hideQualityEmpty it
        // gets just those three.
        if (hideQualityEmpty && i >= stars) break;
        auto entry = std::make_shared<SimpleItemData>();
        entry->IsActive = i < stars;
        quality.push_back(std::move(entry));
    }
    qualityBarList.SetModeles(quality);

    if (eng::Text* t = nameText.get()) t->text = eng::format("Contract #{0}", contract->index);
    if (eng::Slider* slider = hardnessSlider.get()) {
        slider->setValue(contract->options ? contract->options->hardness : 0.0f);
        // The colour is taken from the slider's value after it is set, so bar and colour agree.
        if (eng::Image* image = hardnessColorImage.get()) image->color = hardnessColors.Evaluate(slider->value());
    }
    if (triesBarList.IsConfigured()) {
        std::vector<std::shared_ptr<SimpleItemData>> tries;
        for (int32_t i = 0; i < ContractData::triesCountAll; ++i) {
            auto entry = std::make_shared<SimpleItemData>();
            // Active entries mark failures: after 2 failed tries the first two are active.
            entry->IsActive = i < contract->failedCounts;
            tries.push_back(std::move(entry));
        }
        triesBarList.SetModeles(tries);
    }
    if (eng::Image* icon = locationIco.get()) {
        const auto service = IGameAreas::Current();
        const auto areas = service ? service->Areas() : nullptr;
        const AreasConfig::AreaInfo* area = areas && contract->options ? contract->options->GetArea(*areas) : nullptr;
        // With no area the override is emptied, so the icon of an earlier contract doesn't stay.
        icon->overrideSprite = area ? area->icon : std::string();
    }
    RefreshRewards(*contract);
}

void ContractView::RefreshRewards(const ContractData& contract) {
    if (LootView* reward = rewardView.get()) {
        if (contract.reward) reward->SetModel(contract.reward);
        else reward->object().setActive(false);
    }
    eng::RectTransform* floors = progressBarList.GetRect();
    if (!floors) return;
    // Looks for reward cells among the row's children, which is why the floors must be set first.
    for (LootView* cell : floors->object().getComponentsInChildren<LootView>(true)) {
        if (contract.subtaskReward) cell->SetModel(contract.subtaskReward);
        else cell->object().setActive(false);
    }
}

// Not a coroutine: the stamp, the squeeze and the sound start at the call, and the returned task
// only tells when the squeeze is over.
eng::Task<void> ContractView::SetStatus(Status value) {
    status.SetState(value);
    if (eng::Text* text = statusText.get()) {
        text->text = EnumText(value);
        eng::Random& random = eng::Random::instance();
        const glm::vec3 spread = random.insideUnitSphere();
        // Depth is dropped and the rest scaled: a spread of (0.5, -0.2) gives an offset of (65,
        // -26). The card's rotation is applied below, so the stamp stays in the card's plane.
        const glm::vec3 offset{spread.x * kStatusSpread, spread.y * kStatusSpread, 0.0f};
        text->transform().setPosition(transform().position() + transform().rotation() * offset);
        text->transform().rotate(glm::vec3{0, 0, 1}, static_cast<float>(random.range(kStatusTurnMin, kStatusTurnMax)));
    }
    if (value == Status::None) return Done();
    return PunchAnim(1.0f);
}

eng::Task<void> ContractView::PunchAnim(float power) {
    const float seconds = kPunchSeconds * power;
    eng::Handle<eng::Transform> self(transform());
    eng::tween::punch(eng::localScaleOf(self), glm::vec3(kPunchScale), seconds, 9, 1.0f);
    AudioSourcesManager::Play(audioStamp);
    // The wait is timed, not tied to the tween: power 1 gives 400 ms, power 0.5 gives 200 ms.
    return eng::delayMs(static_cast<int>(std::lround(seconds * 1000.0f)));
}

void ContractView::Report(Status value) {
    const auto info = Model();
    if (info && info->onAction) info->onAction(*this, value);
}

void ContractView::awake() {
    UIView<ContractInfo>::awake();
    bindings.Bind(selectButton, [this] { OnSelectButton(); });
    bindings.Bind(acceptButton, [this] { OnAcceptButton(); });
    bindings.Bind(declineButton, [this] { OnDeclineButton(); });
}

void ContractView::onDestroy() {
    // The button callbacks capture this card and the punch drives its transform, so both are
    // stopped before the card goes.
    bindings.Clear();
    eng::tween::kill(transform());
}

} // namespace game
