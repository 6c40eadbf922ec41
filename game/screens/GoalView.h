#pragma once
// The marker of one goal record under its carrier (a prop, an elevator or a guard): its state and
// decoy look, the goal's icon and, while an item is needed, that item's icon.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "game/field/IGoalMarker.h"
#include "game/mission/GoalItem.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class GoalView : public UIView<GoalItem>, public IGoalMarker {
public:
    using GoalState = game::GoalState;

    std::vector<eng::Handle<eng::Image>> iconImages;
    std::vector<eng::Handle<eng::Image>> requiredIconImages;
    eng::Handle<eng::Transform> iconHolder;  // optional
    std::string icoPoint;
    std::string icoLift;
    UIStates<GoalState> state;
    UIStatesBool isFake;

    template <class V>
    void describe(V& v) {
        v("iconImages", iconImages);
        v("requiredIconImages", requiredIconImages);
        v("iconHolder", iconHolder);
        v("icoPoint", icoPoint);
        v("icoLift", icoLift);
        v("state", state);
        v("isFake", isFake);
    }

    // The carrier among the marker's parents, or none.
    IGoalsTargetObject* GetOwnerObject() override;
    // The icon of the given record (the own one by default): its drop's, its own, the exit lift's,
    // its floor goal's, else the default point.
    std::string GetMainIcon(const GoalItem* forModel) const override;
    using IGoalMarker::GetMainIcon;
    void MarkPassed() override;
    // Only the state is shown again: a hidden marker keeps its icons.
    void MarkIsHidden();
    void SetUsageProccess(bool value);

    // IGoalMarker
    GoalItem& Goal() override;
    bool IsActiveMarker() const override { return object().activeInHierarchy(); }
    void ScaleIcon(float factor) override;
    bool IsFake() const override;
    bool HasFloorGoal() const override;
    bool IsPassed() const override;
    glm::vec3 MarkerPosition() const override { return transform().position(); }

    // Shows the record's state again after someone else changed it.
    void RefreshState();

protected:
    void Refresh() override;
};

} // namespace game

template <>
struct eng::EnumNames<game::GoalState> {
    using T = game::GoalState;
    static constexpr std::array<std::pair<std::string_view, T>, 6> values{{{"Normal", T::Normal},
                                                                          {"Secret", T::Secret},
                                                                          {"ItemsRequired", T::ItemsRequired},
                                                                          {"Passed", T::Passed},
                                                                          {"UsageProccess", T::UsageProccess},
                                                                          {"Hidden", T::Hidden}}};
};
