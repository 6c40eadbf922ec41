#pragma once
// The equipment library's animator parameter: a name and its animator hash, computed on first use
// and kept.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

class AnimatorParameterZelmar {
public:
    AnimatorParameterZelmar() = default;
    AnimatorParameterZelmar(std::string name_) : name(std::move(name_)) {}  // NOLINT: made from a name on purpose
    AnimatorParameterZelmar(const char* name_) : name(name_ ? name_ : "") {}  // NOLINT

    int32_t value();

    std::string name;

private:
    std::optional<int32_t> cachedValue;
};

} // namespace game
