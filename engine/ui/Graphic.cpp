/*
 * Registers a graphic with the UI while it is enabled and hit-tests its whole rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Ui.h"

namespace eng {

Canvas* Graphic::canvas() const { return object().getComponentInParent<Canvas>(); }

bool Graphic::raycast(glm::vec2 screen, const Camera* eventCamera) const {
    return RectTransformUtility::rectangleContainsScreenPoint(rectTransform(), screen, eventCamera);
}

void Graphic::onEnable() { Ui::instance().addGraphic(*this); }

void Graphic::onDisable() {
    // The lookup can come back empty; then there is no list to leave.
    if (Ui* ui = Engine::find<Ui>()) ui->removeGraphic(*this);
}

} // namespace eng
