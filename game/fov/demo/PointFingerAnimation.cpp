/*
 * Connects a detector's spotted event to the PointFinger trigger for as long as this component
 * lives.
 */
#include "game/fov/demo/PointFingerAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "game/fov/ObjectDetectorBase.h"

namespace game {

void PointFingerAnimation::start() {
    animator = getComponent<eng::Animator>();
    if (ObjectDetectorBase* d = detector.get()) {
        d->ObjectSpottedEvent.add(this, &PointFingerAnimation::OnSpotted);
        subscribed = true;
    }
}

void PointFingerAnimation::onDestroy() {
    // The detector may be destroyed first, so its handle is resolved again before the handler is
    // removed.
    if (ObjectDetectorBase* d = detector.get(); d && subscribed)
        d->ObjectSpottedEvent.remove(this, &PointFingerAnimation::OnSpotted);
}

void PointFingerAnimation::OnSpotted(ObjectDetectorBase&, DetectableObject&) {
    if (eng::Animator* a = animator.get()) a->setTrigger("PointFinger");
}

} // namespace game
