#pragma once
// Draws a line from a detector's view point to each target it spots: while the target stays
// spotted, for a fixed time, or both. Each line owns one object made from a template, keeps its end
// on the target every frame, counts down its timer and hides while the target is too close or
// outside the cone's angle. Sits beside a detector and its generator.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class LineRenderer;
class Object;
class Transform;
} // namespace eng

namespace game {

class DetectableObject;
class MainFOVGeneratorBase;
class ObjectDetectorBase;

class DetectionLine : public eng::Component {
public:
    // Which spotted targets get a line (a filter, not the target's own kind).
    enum class DetectableType { All = 0, OnlyHumanLike = 1, OnlyItemLike = 2 };
    enum class ShowType { AlwaysWhenVisible = 0, VisibleAndTimer = 1, Timer = 2 };

    // One drawn line and its object.
    class DetectorLine {
    public:
        DetectorLine(eng::Object& lineObject, DetectionLine& parent, DetectableObject& target);
        DetectorLine(const DetectorLine&) = delete;
        DetectorLine& operator=(const DetectorLine&) = delete;

        DetectableObject* Target() const { return detectableObject.get(); }
        eng::Object* LineObject() const { return lineObject.get(); }
        eng::LineRenderer* Renderer() const { return lineRenderer.get(); }
        bool IsHide() const { return isHide; }
        float Timer() const { return timer; }
        // The target, the line's end and its object all still exist.
        bool IsIntact() const;

        void DestroyLine();
        void LineUpdate();

    private:
        void UpdatePosition();
        // False once the timer ran out and the line is gone.
        bool UpdateTimer();
        void UpdateHiding();
        bool AngleTestIsOn() const;
        void SetHide(bool hide);

        eng::Handle<DetectableObject> detectableObject;
        float timer = 0.0f;
        bool isHide = false;
        eng::Handle<eng::Object> lineObject;
        eng::Handle<eng::Transform> lineObjectTransform;
        DetectionLine& parent;
        eng::Handle<eng::Transform> targetTransform;
        eng::Handle<eng::LineRenderer> lineRenderer;
    };

    // Drops, last first, every line whose target or end is gone, and destroys its object.
    void ClearDestroyedLines();
    const std::vector<std::shared_ptr<DetectorLine>>& DetectorLines() const { return detectorLines; }
    eng::Transform* ViewPoint() const { return viewPoint.get(); }
    MainFOVGeneratorBase* Generator() const { return fovGenerator.get(); }

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;
    void onDestroy() override;

    template <class V>
    void describe(V& v) {
        v("detectableType", detectableType);
        v("showType", showType);
        v("Duration", Duration);
        v("UnscaledTime", UnscaledTime);
        v("MultipleReaction", MultipleReaction);
        v("ConstantCoordinateY", ConstantCoordinateY);
        v("showAdvancedOptions", showAdvancedOptions);
        v("LinePrefab", LinePrefab);
        v("redefineViewPoint", redefineViewPoint);
        v("ForbidRedefineByObjects", ForbidRedefineByObjects);
        v("MinDistanceLimitForHide", MinDistanceLimitForHide);
        v("DistanceHideHysteresis", DistanceHideHysteresis);
        v("AngleLimitForHide", AngleLimitForHide);
        v("AngleLimitForHideCorrection", AngleLimitForHideCorrection);
        v("AngleHideHysteresis", AngleHideHysteresis);
    }

    // ---- designer-set ----
    DetectableType detectableType = DetectableType::All;
    ShowType showType = ShowType::AlwaysWhenVisible;
    float Duration = 0.0f;
    bool UnscaledTime = false;
    bool MultipleReaction = true;
    bool ConstantCoordinateY = false;
    bool showAdvancedOptions = false;
    eng::Handle<eng::Object> LinePrefab;
    eng::Handle<eng::Transform> redefineViewPoint;
    bool ForbidRedefineByObjects = false;
    float MinDistanceLimitForHide = 0.5f;
    float DistanceHideHysteresis = 0.2f;
    bool AngleLimitForHide = false;
    float AngleLimitForHideCorrection = 0.0f;
    float AngleHideHysteresis = 0.5f;

private:
    void NewObjectIsSpotted(ObjectDetectorBase& detector, DetectableObject& target);
    void ObjectIsNoLongerSpotted(ObjectDetectorBase& detector, DetectableObject& target);
    bool Accepts(const DetectableObject& target) const;
    void RemoveLine(size_t index);

    std::vector<std::shared_ptr<DetectorLine>> detectorLines;
    eng::Handle<eng::Transform> viewPoint;
    eng::Handle<ObjectDetectorBase> parentDetector;
    eng::Handle<MainFOVGeneratorBase> fovGenerator;
    bool viewPointChosen = false;
};

} // namespace game
