/*
 * Turns the saved reputation, counted from the start of the current area, into a slider position
 * and a running total over the areas. Each change first compares the saved area number with the
 * cached one and, when they differ, reloads the cached offset and target along with the area's
 * labels, icons and colours. The slider and the value text are then worked out from those cached
 * numbers.
 */
#include "game/screens/ReputationCurrencyView.h"

#include "engine/core/Format.h"
#include "engine/data/ComponentRegistry.h"
#include "game/mission/GameSaves.h"
#include "game/mission/IGameAreas.h"
#include "game/screens/SavedCurrencyViews.h"

ENG_REGISTER_COMPONENT(game::ReputationCurrencyView);

namespace game {

std::shared_ptr<CurrencyDouble> ReputationCurrencyView::GetCurrencyObject() {
    const auto& data = GameSaves::Data();
    return data ? data->Reputation : nullptr;
}

// The area check comes first because the slider divides by progressTarget_, which a new area
// replaces. The drop test reads prevValue before the base class handles the new value.
void ReputationCurrencyView::OnChange(double val) {
    CheckToChangeArea();
    PlaySpendOnDrop(*this, prevValue, val);
    // With a target of 200, a value of 50 puts the slider at 0.25.
    if (SmoothSlider* slider = progressSlider.get()) slider->SetValue(static_cast<float>(val) / progressTarget_);
    CurrencyDisplayer::OnChange(val);
}

// Both sides are shifted by the reputation of the earlier areas: with 300 from those, a target of
// 200 and a value of 50, the text reads "350 / 500".
std::string ReputationCurrencyView::GetValueText(double val) {
    return eng::format("{0:n0} / {1:n0}", previosAreasReputation_ + val, progressTarget_ + previosAreasReputation_);
}

void ReputationCurrencyView::CheckToChangeArea() {
    const auto& data = GameSaves::Data();
    const int32_t saved = data ? data->areaNum : 0;
    // The cached index starts at -1, so the first change fills the fields even for area 0, which
    // is also the area assumed without a saved record.
    if (currentAreaIndex_ == saved) return;
    currentAreaIndex_ = saved;
    const auto areas = IGameAreas::Current();
    const auto config = areas ? areas->Areas() : nullptr;
    previosAreasReputation_ = config ? static_cast<int32_t>(config->GetPreviousReputation(currentAreaIndex_)) : 0;
    const AreasConfig::AreaInfo* area = areas ? areas->GetArea(currentAreaIndex_) : nullptr;
    const AreasConfig::AreaInfo* next = areas ? areas->GetArea(currentAreaIndex_ + 1) : nullptr;
    if (!area || !next) return;  // no areas: the counter shows the value alone

    progressTarget_ = static_cast<float>(area->reputationTarget);
    if (eng::Text* t = titleText.get()) t->text = area->name;
    if (eng::Text* t = areaReputationtText.get())
        t->text = previosAreasReputation_ == 0 ? std::string() : std::to_string(previosAreasReputation_);
    // The sum is widened to 64 bits before the addition, so a large offset cannot overflow an
    // int32.
    if (eng::Text* t = areaReputationTargetText.get())
        t->text = std::to_string(static_cast<int64_t>(previosAreasReputation_) + next->reputationTarget);
    // Areas are numbered from 0 in the save and from 1 on screen.
    if (eng::Text* t = areaIndextText.get()) t->text = std::to_string(currentAreaIndex_ + 1);
    if (eng::Image* i = currentAreaIco.get()) i->overrideSprite = area->icon;
    if (eng::Image* i = nextAreaIco.get()) i->overrideSprite = next->icon;
    for (const auto& h : currentAreaIcos)
        if (eng::Image* i = h.get()) i->overrideSprite = area->icon;
    for (const auto& h : currentAreaColor)
        if (eng::Image* i = h.get()) i->color = area->color * 1.3f;
    for (const auto& h : nextAreaColor)
        if (eng::Image* i = h.get()) i->color = next->color;
}

} // namespace game
