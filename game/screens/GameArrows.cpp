/*
 * Places a HUD arrow in two stages: the target's world position is projected to the screen and
 * clamped into an inner rectangle, then the clamped point is converted to the holder's local space
 * for the view. How far the clamp moved the point decides whether the target counts as on screen.
 * Place reads back the target handle and the elevator flag that Arrow packed into the item data,
 * so both must agree on the type held in Value.
 */
#include "game/screens/GameArrows.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

namespace {
constexpr float kElevatorLift = 150.0f;
// Compared with a squared distance, so the tolerance is about 1e-5 screen units: practically any
// clamping counts as off screen.
constexpr float kOnScreenEpsilon = 1e-10f;
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
} // namespace

std::shared_ptr<SimpleItemData> GameArrows::Arrow(eng::Transform& target, std::string icon, bool exitElevator) {
    auto data = std::make_shared<SimpleItemData>();
    data->Value = eng::Handle<eng::Transform>(target);
    data->Image = std::move(icon);
    data->IsActive = true;
    data->IntValue = exitElevator ? 1 : 0;
    return data;
}

GameArrows::Placement GameArrows::Clamp(glm::vec3 p, glm::vec2 screen) {
    const float w = screen.x, h = screen.y;
    // Both margins derive from the width, so a tall screen keeps its arrows clear of the bars.
    const float m = w / 6;
    Placement out;
    // On a 1200 by 900 screen m is 200, so x stays within 50..1150 and y within 200..700.
    // std::clamp needs its low bound not above the high one, so the height must be at least a
    // third of the width.
    out.clamped = {std::clamp(p.x, m / 4, w - m / 4), std::clamp(p.y, m, h - m)};
    const glm::vec2 moved = out.clamped - glm::vec2(p.x, p.y);
    out.onScreen = glm::dot(moved, moved) < kOnScreenEpsilon;
    out.direction = eng::normalized(glm::vec3(out.clamped.x - w / 2, out.clamped.y - h / 2, 0.0f));
    return out;
}

void GameArrows::Place(SimpleItemView& view, const Frame& frame) {
    const auto model = view.Model();
    // The pointer form of any_cast gives null for another held type instead of throwing, so a
    // wrong model ends in the log below.
    const auto* target = model ? std::any_cast<eng::Handle<eng::Transform>>(&model->Value) : nullptr;
    eng::Transform* t = target ? target->get() : nullptr;
    if (!t || !frame.holder) {
        eng::Log::error("GoalView is null or invalid.");
        return;
    }
    const glm::vec3 world = t->position();
    const glm::vec3 p = frame.worldCamera ? frame.worldCamera->worldToScreenPoint(world) : world;
    const Placement placed = Clamp(p, frame.screen);
    const auto local = eng::RectTransformUtility::screenPointToLocalPointInRectangle(*frame.holder, placed.clamped,
                                                                                    frame.uiCamera);
    if (!local) return;
    eng::Transform& arrow = view.transform();
    if (placed.onScreen && model->IntValue == 1) {
        arrow.setLocalPosition(glm::vec3(*local + glm::vec2(0.0f, kElevatorLift), 0.0f));
        // The second argument is the up vector, so the arrow's up axis points straight down at the
        // elevator beneath it.
        arrow.setRotation(eng::lookRotation(kForward, glm::vec3(0.0f, -1.0f, 0.0f)));
        IGoalMarker* marker = t->object().getComponent<IGoalMarker>();
        view.object().setActive(!(marker && marker->Goal().isUsageProccess));
        return;
    }
    // Shown again once the elevator leaves the screen, even if it was in use when last on it.
    if (!view.object().activeSelf()) view.object().setActive(true);
    arrow.setLocalPosition(glm::vec3(*local, 0.0f));
    arrow.setRotation(eng::lookRotation(kForward, placed.direction));
    view.stateProgress.SetState(!placed.onScreen);
}

} // namespace game
