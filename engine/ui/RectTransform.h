#pragma once
// The placement of a UI element inside its parent's rectangle: anchors (as fractions of the
// parent), the pivot's offset from the anchor point, the size beyond the anchors' span, and the
// pivot. It writes the object's local x and y (the anchored position wins over the Transform's
// when the component is first used or copied); rotation, scale and z stay on the Transform. Later
// writes to the Transform from elsewhere (tweens, re-parenting) are read back into the anchored
// position.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// Implemented by components that hear when the RectTransform on their object changes size (by a
// setter on it or on a parent it stretches with).
class RectDimensionsHandler {
public:
    virtual ~RectDimensionsHandler() = default;
    virtual void onRectTransformDimensionsChange() = 0;
};
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // The pivot's position relative to the anchor reference point, in the parent's units.
    glm::vec2 anchoredPosition() const;
    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 v);
    void setSizeDelta(glm::vec2 v);
    void setAnchoredPosition(glm::vec2 v);

    // The rectangle in local space: the pivot sits at the origin.
    Rect rect() const;
    glm::vec2 size() const;
    // Corners in local and in world space, in the order bottom-left, top-left, top-right,
    // bottom-right.
    std::array<glm::vec3, 4> localCorners() const;
    std::array<glm::vec3, 4> worldCorners() const;

    // Size along one axis, whatever the anchors span.
    void setSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors to one parent edge, `inset` from it, with the given size along that axis.
    void setInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // Brings this and every parent RectTransform's Transform up to date (after a re-parenting
    // that kept local positions); world reads of a rectangle's Transform come after it.
    void updatePlacement() const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // Moves whenever this rectangle's size or pivot may have changed.
    uint64_t rectVersion() const { return rectVersion_; }

    template <class V>
    void describe(V& v) {
        v("anchorMin", anchorMin_);
        v("anchorMax", anchorMax_);
        v("anchoredPosition", anchored_);
        v("sizeDelta", sizeDelta_);
        v("pivot", pivot_);
    }

    void onAfterClone() override;
    void awake() override { sync(); }

private:
    friend class Canvas;

    glm::vec2 parentSize() const;
    glm::vec2 anchorReference() const;
    bool stretched() const { return anchorMin_.x != anchorMax_.x || anchorMin_.y != anchorMax_.y; }
    // Reads back Transform writes made elsewhere and re-places after a change of parent.
    void sync() const;
    void apply() const;
    void collectDependents(std::vector<RectTransform*>& out) const;
    template <class F>
    void changeRect(F&& change);
    void notifyResized() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    mutable glm::vec2 anchored_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 pivot_{0.5f, 0.5f};

    mutable bool placed_ = false;        // anchored_ agrees with the Transform
    mutable glm::vec3 written_{0.0f};    // the local position last written or read back
    mutable const Object* parentSeen_ = nullptr;
    mutable glm::vec3 worldSeen_{0.0f};  // tells a re-parenting that kept the world pose
    mutable uint64_t rectVersion_ = 0;
};

} // namespace eng
