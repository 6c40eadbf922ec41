/*
 * Turns the view cone's rules into at most one change per handler and frame. The constructor of
 * each handler keeps the rules of its own mode, and CalculateOptimization folds those that apply
 * into one result: the smallest number, or a plain yes or no for the display. An unchanged result
 * ends the call there. A changed one is stored, then pushed to the sorted presets or to the
 * generator, both reached through the parent, so the parent must outlive its handlers.
 */
#include "game/fov/FOVOptimizationModes.h"

#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/QualityPreset.h"

namespace game {

using Option = FOVOptimization::OptimizationOption;
using Mode = FOVOptimization::OptimizationMode;

// The matching rules are copied, so later edits to the source list do not reach a handler that is
// already built.
FOVOptimizationModeRules::FOVOptimizationModeRules(FOVOptimization& parent_, const std::vector<Option>& all,
                                                   Mode mode)
    : parent(parent_) {
    for (const Option& rule : all)
        if (rule.Mode == mode) rules.push_back(rule);
}

bool FOVOptimizationModeRules::AnyApplies(float distance, bool visible, bool noMove, bool noRotation) const {
    // One applying rule is enough, and with no rules the answer is false, which leaves the display
    // on.
    for (const Option& rule : rules)
        if (rule.CheckOptimizationConditions(distance, visible, noMove, noRotation)) return true;
    return false;
}

// ---- reduce the level of detail ----

FOVOptimization::OptimizationReduceViewLOD::OptimizationReduceViewLOD(FOVOptimization& p, const std::vector<Option>& all)
    : FOVOptimizationModeRules(p, all, Mode::ReduceViewLOD) {}

void FOVOptimization::OptimizationReduceViewLOD::CalculateOptimization(float distance, bool visible, bool noMove,
                                                                       bool noRotation) {
    // Reductions are zero or negative, so the strongest wins: applying rules of -1 and -3 give -3.
    // A positive value could never beat the starting 0.
    const int v = MinOfApplying(0, distance, visible, noMove, noRotation, [](const Option& r) { return r.ReductionLOD(); });
    if (v == currentReduceLOD) return;
    currentReduceLOD = v;
    for (const auto& preset : parent.SortedQualityPresets())
        if (QualityPreset* p = preset.get()) p->SetReductionLOD(v);
}

// ---- cap the level of detail ----

FOVOptimization::OptimizationLimitViewLOD::OptimizationLimitViewLOD(FOVOptimization& p, const std::vector<Option>& all)
    : FOVOptimizationModeRules(p, all, Mode::LimitViewLOD) {}

void FOVOptimization::OptimizationLimitViewLOD::CalculateOptimization(float distance, bool visible, bool noMove,
                                                                      bool noRotation) {
    // 99 stands for no cap and equals the initial currentMaxLOD, so a cone without an applying
    // rule leaves its presets alone from the first frame. Caps of 4 and 2 together give 2.
    const int v = MinOfApplying(99, distance, visible, noMove, noRotation, [](const Option& r) { return r.MaxLimitLOD(); });
    if (v == currentMaxLOD) return;
    currentMaxLOD = v;
    for (const auto& preset : parent.SortedQualityPresets())
        if (QualityPreset* p = preset.get()) p->SetMaxLOD(v);
}

// ---- step down to a lower preset ----

FOVOptimization::OptimizationReduceQualityPreset::OptimizationReduceQualityPreset(FOVOptimization& p,
                                                                                  const std::vector<Option>& all)
    : FOVOptimizationModeRules(p, all, Mode::ReduceQualityPreset) {}

void FOVOptimization::OptimizationReduceQualityPreset::CalculateOptimization(float distance, bool visible, bool noMove,
                                                                             bool noRotation) {
    const int v =
        MinOfApplying(0, distance, visible, noMove, noRotation, [](const Option& r) { return r.ReductionQuality(); });
    if (v == currentQuality) return;
    currentQuality = v;
    MainFOVGeneratorBase* gen = parent.FieldOfView();
    if (!gen) return;
    // The step counts from the default preset, not from the quality now in use, so going from -1
    // to -2 does not add up to three steps. A result of 0, or an empty preset list, goes back to
    // the default quality if there is one.
    if (v < 0 && !parent.SortedQualityPresets().empty())
        gen->ChangeQuality(parent.DefineLowerQuality(v), false, false);
    else if (const auto q = gen->DefaultQuality())
        gen->ChangeQuality(*q, false, false);
}

// ---- stop drawing ----

FOVOptimization::OptimizationTurnOff::OptimizationTurnOff(FOVOptimization& p, const std::vector<Option>& all)
    : FOVOptimizationModeRules(p, all, Mode::TurnOff) {}

void FOVOptimization::OptimizationTurnOff::CalculateOptimization(float distance, bool visible, bool noMove,
                                                                 bool noRotation) {
    const bool on = AnyApplies(distance, visible, noMove, noRotation);
    if (on == currentTurnOff) return;
    currentTurnOff = on;
    MainFOVGeneratorBase* gen = parent.FieldOfView();
    if (!gen) return;
    // Low priority: a cone the game switched off stays off.
    if (on)
        gen->DisableDisplay(false);
    else
        gen->EnableDisplay(false);
}

} // namespace game
