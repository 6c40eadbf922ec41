/*
 * Links two components: the detector, named in designer data, and the Animator, looked up at
 * start. The event carries the detector and target, but the reaction is the same for all of them.
 */
#pragma once
// Plays a demonstration guard's pointing animation when its detector spots a target.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handle.h"

namespace eng {
class Animator;
}

namespace game {

class DetectableObject;
class ObjectDetectorBase;

class PointFingerAnimation : public eng::Component {
public:
    using RequiredComponents = eng::Requires<eng::Animator>;

    void start() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        v("detector", detector);
    }

    eng::Handle<ObjectDetectorBase> detector;

private:
    void OnSpotted(ObjectDetectorBase& detector, DetectableObject& target);

    eng::Handle<eng::Animator> animator;
    // True once start has added the handler; onDestroy removes nothing otherwise.
    bool subscribed = false;
};

} // namespace game
