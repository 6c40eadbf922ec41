#pragma once
// An animation controller from designer data: parameters, layers of states (each playing a clip),
// and transitions taken on parameter conditions, on triggers and at exit times. Controllers are
// shared and never change once loaded; each Animator keeps its own parameter values and states.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/data/DataError.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterInfo {
    std::string name;
    int32_t hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = 0;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    bool canTransitionToSelf = true;
};

struct AnimatorState {
    std::string name;
    int32_t hash = 0;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  // tried before the current state's own

    int stateIndex(int32_t hash) const;
};

class AnimatorController {
public:
    // Finds a shared clip by name (nullptr when unknown).
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(std::string_view)>;

    std::string name;
    std::vector<AnimatorParameterInfo> parameters;
    std::vector<AnimatorLayer> layers;

    int parameterIndex(int32_t hash) const;
    int layerIndex(std::string_view layerName) const;

    // Builds and checks one controller record. A state named "Close" must raise
    // "CloseAnimationComplete"; given no clip, it gets one of 0.25 s that does so at its end.
    // Throws DataError naming `file`, the record and the field.
    static std::shared_ptr<const AnimatorController> fromJson(const nlohmann::json& record, std::string_view file,
                                                              const ClipLookup& clips = {});
};

// Builds and checks one clip record: {"name", "length" (> 0, default 0.25), "loop", "events":
// [{"time" (default: the clip's end), "function", "string", "float", "int"}]}.
std::shared_ptr<const AnimationClip> clipFromJson(const nlohmann::json& record, std::string_view file);

} // namespace eng
