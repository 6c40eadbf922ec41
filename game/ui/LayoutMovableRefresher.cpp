/*
 * Plays the list changes that RefreshRoutine records. Begin logs the entries and starts the clock;
 * lateUpdate then moves or scales each view by the share of refreshTime that has passed. The
 * entries outlast the animation and are cleared by the next refresh.
 */
#include "game/ui/LayoutMovableRefresher.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(game::LayoutMovableRefresher);

namespace game {

namespace {

const char* TypeName(LayoutMovableRefresher::MovingProccess::Type type) {
    switch (type) {
    case LayoutMovableRefresher::MovingProccess::Type::OFFSET: return "OFFSET";
    case LayoutMovableRefresher::MovingProccess::Type::HIDE: return "HIDE";
    case LayoutMovableRefresher::MovingProccess::Type::SHOW: return "SHOW";
    }
    return "?";
}

std::string VectorText(glm::vec3 v) { return eng::format("({0:0.00}, {1:0.00}, {2:0.00})", v.x, v.y, v.z); }

} // namespace

// Returns the first match, so keys must differ within a list for each view to get its own entry.
// The pointer goes into the vector and may dangle once an entry is added.
LayoutMovableRefresher::MovingProccess* LayoutMovableRefresher::FindProcess(const std::string& key) {
    for (auto& p : refreshProccess)
        if (p.key == key) return &p;
    return nullptr;
}

void LayoutMovableRefresher::Begin() {
    std::string text = "SHOP REFRESHED: \n\n";
    for (size_t i = 0; i < refreshProccess.size(); ++i) {
        const MovingProccess& p = refreshProccess[i];
        if (i > 0) text += "\n";
        text += eng::format("{0} ({1}): {2} -> {3}", TypeName(p.type), p.key, VectorText(p.from), VectorText(p.to));
    }
    eng::Log::info(text);
    refreshing = true;
    refreshTimestamp = eng::Time::time();
}

void LayoutMovableRefresher::lateUpdate() {
    if (!refreshing) return;
    // With a refreshTime of 0.3, 0.15 s after Begin gives 0.5. A frame at 0.36 s gives 1.2, which
    // is cut to 1; that last pass still runs below, so views end on the curves' final values.
    float t = (eng::Time::time() - refreshTimestamp) / refreshTime;
    if (t >= 1.0f) {
        refreshing = false;
        t = 1.0f;
    }
    for (const MovingProccess& p : refreshProccess) {
        // The handle is weak, and a view destroyed during the animation is skipped.
        eng::Component* view = p.view.get();
        if (!view) continue;
        eng::Transform& transform = view->transform();
        switch (p.type) {
        case MovingProccess::Type::OFFSET:
            // The clamp keeps a curve that overshoots from carrying the view past either end of
            // its path.
            transform.setLocalPosition(p.from + (p.to - p.from) * std::clamp(offsetCurve.evaluate(t), 0.0f, 1.0f));
            break;
        case MovingProccess::Type::SHOW: {
            const float scale = showingScaleCurve.evaluate(t);
            // Must be read before the new scale is set: the test below looks for the step up from
            // nearly zero.
            const float before = transform.localScale().x;
            transform.setLocalScale(glm::vec3(scale));
            if (scale > 0.0f && before < 0.01f && !disableScalingTextHack) {
                // Texts shown from a zero scale rebuild only when their object is switched on again.
                view->object().setActive(false);
                view->object().setActive(true);
            }
            break;
        }
        case MovingProccess::Type::HIDE: break;
        }
    }
}

} // namespace game
