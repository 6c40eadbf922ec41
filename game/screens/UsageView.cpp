/*
 * Works out a carrier's indicator from its list of spots and its current goal marker. On first
 * enable the view looks for its carrier among the parents and takes it as model; Prepare() then
 * schedules a refresh for shortly after. Later changes to the list or the goal show only when
 * Refresh() runs.
 */
#include "game/screens/UsageView.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Tasks.h"
#include "game/level/UsageObject.h"
#include "game/screens/GoalView.h"
#include "game/screens/GoalsTargetObjectStatic.h"

ENG_REGISTER_COMPONENT(game::UsageView);

namespace game {

namespace {
eng::Task<void> RefreshSoon(eng::Handle<UsageView> view) {
    // Markers are placed after the props: the next frame sees them.
    co_await eng::delayMs(1);
    // The view may be gone after the wait, so it is reached through its handle.
    if (UsageView* v = view.get()) v->Refresh();
}
} // namespace

// Gives an empty handle before a model is set. The cast needs exactly the handle type that
// SetModel() stores and throws on any other.
eng::Handle<IGoalsTargetObject> UsageView::Model() const {
    const std::any& m = UIViewBase::Model();
    return m.has_value() ? std::any_cast<eng::Handle<IGoalsTargetObject>>(m) : eng::Handle<IGoalsTargetObject>();
}

void UsageView::SetModel(eng::Handle<IGoalsTargetObject> carrier, bool activate) {
    UIViewBase::SetModel(std::any(std::move(carrier)), activate);
}

void UsageView::onEnable() {
    // Only the first enable searches. The flag is set before the object may switch itself off, so
    // a view without a carrier does not search again when re-enabled.
    if (wasEnabled_) return;
    wasEnabled_ = true;
    IGoalsTargetObject* carrier = object().getComponentInParent<IGoalsTargetObject>();
    auto* component = dynamic_cast<eng::Component*>(carrier);
    if (!component) {
        object().setActive(false);
        return;
    }
    // The interface carries no lifetime of its own, so the handle borrows the token of the
    // component behind it.
    SetModel(eng::Handle<IGoalsTargetObject>(carrier, component->lifeToken()), false);
}

void UsageView::Prepare() {
    UIViewBase::Prepare();
    eng::spawn(RefreshSoon(eng::Handle<UsageView>(*this)), lifeToken());
}

// Usages of other types are ignored, and duplicates are kept. Unlike ClearUsages(), this does not
// refresh.
void UsageView::AppendUsage(IUsageObject& usage) {
    if (auto* spot = dynamic_cast<UsageObject*>(&usage)) usages.emplace_back(*spot);
}

void UsageView::ClearUsages() {
    usages.clear();
    Refresh();
}

void UsageView::Refresh() {
    IGoalsTargetObject* carrier = Model().get();
    GoalView* marker = carrier ? GoalsTargetObjectStatic::GetGoal(*carrier) : nullptr;
    const auto live = [](const eng::Handle<UsageObject>& h) { return h.get() != nullptr; };
    // Destroyed spots count as free, and an empty list gives true. One free and one busy spot give
    // false.
    availableState.SetState(std::all_of(usages.begin(), usages.end(), [&](const eng::Handle<UsageObject>& h) {
        return !live(h) || h->IsAvailable();
    }));
    const bool hiding = std::any_of(usages.begin(), usages.end(),
                                    [&](const eng::Handle<UsageObject>& h) { return live(h) && h->isHidingFull; });
    GoalType type = GoalType::None;
    // A full hiding spot wins over the marker, whatever the marker's goal is; a passed goal counts
    // as none.
    if (hiding)
        type = GoalType::BasicLoot;
    else if (marker && marker->Model() && marker->Model()->state() != GoalState::Passed)
        type = marker->Model()->isBasicLoot ? GoalType::BasicLoot : GoalType::LevelGoal;
    goalState.SetState(type);
    if (marker)
        if (eng::Image* icon = iconGoal.get()) icon->overrideSprite = marker->GetMainIcon();
}

} // namespace game
