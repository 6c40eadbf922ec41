#pragma once
// An animation parameter's name with its numeric id, computed once on first use.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

class AnimatorParameter {
public:
    AnimatorParameter() = default;
    AnimatorParameter(std::string name) : name(std::move(name)) {}  // NOLINT: made from a name on purpose
    AnimatorParameter(const char* name) : name(name ? name : "") {}  // NOLINT

    std::string name;

    // The id of the parameter name; later changes of the name keep the first id.
    int32_t value();

private:
    std::optional<int32_t> cachedValue;
    std::string namePrefix;
};

} // namespace game
