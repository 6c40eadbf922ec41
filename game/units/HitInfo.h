#pragma once
// A floating hit text over the field: a damage number or a short message, shown by the field.
#include <optional>
#include <string>

namespace game {

struct HitInfo {
    std::optional<float> damage;  // none: `text` is shown instead
    std::string text;
    bool isCritical = false;
    bool isPlayer = false;

    HitInfo(float damage_, bool critical, bool player) : damage(damage_), isCritical(critical), isPlayer(player) {}
    HitInfo(std::string text_, bool critical, bool player)
        : text(std::move(text_)), isCritical(critical), isPlayer(player) {}
};

} // namespace game
