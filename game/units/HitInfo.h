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

    // What the view shows: "-{0:n0}" of the damage, or the text; red for the player's own hits.
    std::string textValue() const;
    static std::string ColorizePlayer(const std::string& text);
};

} // namespace game
