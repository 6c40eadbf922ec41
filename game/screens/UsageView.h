#pragma once
// The indicator of a carrier's usable spots: whether every spot is free, and which kind of goal the
// carrier holds (a full hiding spot shows as basic loot), with the goal's icon.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "game/mission/IGoalsTargetObject.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIViewBase.h"
#include "game/units/IUnitViews.h"

namespace game {

class UsageObject;

// The model is the carrier, held by handle: the carrier may go with its floor.
class UsageView : public UIViewBase, public IUsageView {
public:
    enum class GoalType : int32_t { None = 0, BasicLoot = 1, LevelGoal = 2 };

    UIStates<bool> availableState;
    UIStates<GoalType> goalState;
    eng::Handle<eng::Image> iconGoal;  // optional
    std::vector<eng::Handle<UsageObject>> usages;
    eng::Handle<eng::Transform> uiTransform_;

    template <class V>
    void describe(V& v) {
        v("availableState", availableState);
        v("goalState", goalState);
        v("iconGoal", iconGoal);
        v("uiTransform", uiTransform_);
    }

    eng::Handle<IGoalsTargetObject> Model() const;
    void SetModel(eng::Handle<IGoalsTargetObject> carrier, bool activate = true);

    // IUsageView
    eng::Transform* uiTransform() const override { return uiTransform_.get(); }
    void AppendUsage(IUsageObject& usage) override;
    void ClearUsages() override;
    void Refresh() override;
    eng::Handle<IUsageView> handle() override { return eng::Handle<IUsageView>(*this); }

    void onEnable() override;

protected:
    void Prepare() override;

private:
    bool wasEnabled_ = false;
};

} // namespace game

template <>
struct eng::EnumNames<game::UsageView::GoalType> {
    using T = game::UsageView::GoalType;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"None", T::None}, {"BasicLoot", T::BasicLoot}, {"LevelGoal", T::LevelGoal}}};
};
