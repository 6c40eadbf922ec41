#pragma once
// The four effect handlers of the view-cone optimisation. Each keeps the rules of its own mode, in
// rule order, and its last combined result; presets and display change only when that result does.
#include <vector>

#include "game/fov/FOVOptimization.h"

namespace game {

// Shared part: the owner and the rules of one mode.
class FOVOptimizationModeRules : public FOVOptimization::IOptimizationMode {
protected:
    FOVOptimizationModeRules(FOVOptimization& parent, const std::vector<FOVOptimization::OptimizationOption>& all,
                             FOVOptimization::OptimizationMode mode);
    // The applying rules' values folded by min, starting from `start`.
    template <class Get>
    int MinOfApplying(int start, float distance, bool visible, bool noMove, bool noRotation, Get get) const {
        int v = start;
        for (const auto& rule : rules)
            if (rule.CheckOptimizationConditions(distance, visible, noMove, noRotation) && get(rule) < v) v = get(rule);
        return v;
    }
    bool AnyApplies(float distance, bool visible, bool noMove, bool noRotation) const;

    FOVOptimization& parent;
    std::vector<FOVOptimization::OptimizationOption> rules;
};

class FOVOptimization::OptimizationReduceViewLOD : public FOVOptimizationModeRules {
public:
    OptimizationReduceViewLOD(FOVOptimization& parent, const std::vector<OptimizationOption>& all);
    void CalculateOptimization(float distance, bool visible, bool noMove, bool noRotation) override;
    int CurrentReduceLOD() const { return currentReduceLOD; }

private:
    int currentReduceLOD = 0;
};

class FOVOptimization::OptimizationLimitViewLOD : public FOVOptimizationModeRules {
public:
    OptimizationLimitViewLOD(FOVOptimization& parent, const std::vector<OptimizationOption>& all);
    void CalculateOptimization(float distance, bool visible, bool noMove, bool noRotation) override;
    int CurrentMaxLOD() const { return currentMaxLOD; }

private:
    int currentMaxLOD = 99;
};

class FOVOptimization::OptimizationReduceQualityPreset : public FOVOptimizationModeRules {
public:
    OptimizationReduceQualityPreset(FOVOptimization& parent, const std::vector<OptimizationOption>& all);
    void CalculateOptimization(float distance, bool visible, bool noMove, bool noRotation) override;
    int CurrentQuality() const { return currentQuality; }

private:
    int currentQuality = 0;
};

class FOVOptimization::OptimizationTurnOff : public FOVOptimizationModeRules {
public:
    OptimizationTurnOff(FOVOptimization& parent, const std::vector<OptimizationOption>& all);
    void CalculateOptimization(float distance, bool visible, bool noMove, bool noRotation) override;
    bool CurrentTurnOff() const { return currentTurnOff; }

private:
    bool currentTurnOff = false;
};

} // namespace game
