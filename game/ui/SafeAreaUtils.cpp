/*
 * Turns the fixed inset into a rectangle in screen pixels, then into anchors for the panel.
 */
#include "game/ui/SafeAreaUtils.h"

#include "engine/ui/Screen.h"

namespace game {

void SafeAreaUtils::RefreshSafeArea() {
    if (!_panel) return;
    const Inset inset = GetDeviceSafeArea();
    const glm::vec2 screen = eng::Screen::size();
    ApplySafeArea(eng::Rect{inset.left, inset.top, screen.x - inset.left - inset.right,
                            screen.y - inset.top - inset.bottom});
}

void SafeAreaUtils::ApplySafeArea(const eng::Rect& area) {
    eng::RectTransform* panel = _panel.get();
    if (!panel) return;
    const glm::vec2 screen = eng::Screen::size();
    // On a screen 1920 high, the 72 px inset leaves a height of 1848, so the upper anchor is
    // 0.9625.
    panel->setAnchors(area.min() / screen, area.max() / screen);
}

} // namespace game
