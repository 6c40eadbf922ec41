/*
 * Fills the hit's text and critical look at once, but hands the movement to the cinematic
 * controller as a callback. The text stays at scale zero, and so unseen, until that callback runs.
 * The sequence then ends by destroying the object, so an instance serves one hit.
 */
#include "game/screens/HitInfoView.h"

#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/entities/LookAtCamera.h"
#include "game/level/CinematicController.h"

namespace game {

ENG_REGISTER_COMPONENT(HitInfoView);

void HitInfoView::Refresh() {
    const auto model = Model();
    if (!model) return;
    criticalState.SetState(model->isCritical);
    const std::string text = model->textValue();
    for (const auto& t : damageTexts)
        if (eng::Text* label = t.get()) label->text = text;
}

void HitInfoView::Show(const HitInfo& hit, glm::vec3 point, float size) {
    SetModel(std::make_shared<HitInfo>(hit));
    const glm::vec3 base = point + eng::kUp * baseOffsetPos;
    // Rolled once and used for both the start and the end point, so the text rises straight up
    // instead of drifting sideways.
    const glm::vec3 offset = eng::Random::instance().insideUnitSphere() * kScatter;
    transform().setPosition(base + offset);
    transform().setLocalScale(glm::vec3(0.0f));
    const eng::Handle<HitInfoView> self(*this);
    const float scale = size * baseOffsetScale;
    std::function<void()> animate = [self, base, offset, scale] {
        HitInfoView* view = self.get();
        if (!view) return;
        // Turned just before the pop, as the camera may have moved during the wait.
        if (auto* billboard = view->object().getComponentInChildren<LookAtCamera>(true)) billboard->RefreshDirection();
        const eng::Handle<eng::Transform> body(view->transform());
        auto seq = eng::tween::sequence();
        seq.append(eng::tween::to(eng::localScaleOf(body), glm::vec3(scale), kPopTime).setEase(eng::Ease::OutBack));
        // Runs together with the shorter pop, so hiding starts after 1.5 s and the object goes at
        // about 1.7 s. Without a hideTransform an equal interval keeps that length.
        seq.join(eng::tween::to(eng::positionOf(body), base + eng::kUp + offset, kRiseTime).setEase(eng::Ease::InOutQuad));
        if (view->hideTransform)
            seq.append(eng::tween::to(eng::localScaleOf(view->hideTransform), glm::vec3(0.0f), kHideTime));
        else
            seq.interval(kHideTime);
        seq.callback([self] {
            if (HitInfoView* v = self.get()) eng::destroy(v->object());
        });
    };
    eng::spawn(CinematicController::RunAfterCinematic(animate, 0.0f), lifeToken());
}

} // namespace game
