#pragma once
// Base of the components that would draw something: the shared material and the renderer's own
// instance of it, shadow casting, and whether any camera saw the world bounds at the last visibility
// pass (phase 8; changes reach the object's components as became-visible/invisible hooks).
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
public:
    // The material as assigned, shared with every other user of it.
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy of its material, made on first use; none without a material.
    Material* material();
    // Makes `material` the renderer's own instance.
    void setMaterial(std::shared_ptr<Material> material);

    ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
    void setShadowCastingMode(ShadowCastingMode mode) { shadowCasting_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void setReceiveShadows(bool receive) { receiveShadows_ = receive; }

    bool isVisible() const { return visible_; }
    // Bounds in world space of what would be drawn.
    virtual Bounds worldBounds() const = 0;

    void awake() override;

    template <class V>
    void describe(V& v) {
        v("sharedMaterial", shared_);
        v("shadowCastingMode", shadowCasting_);
        v("receiveShadows", receiveShadows_);
    }

private:
    friend class Visibility;

    std::shared_ptr<Material> shared_;
    bool instanced_ = false;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    bool visible_ = false;
};

// Local bounds taken through a transform: the box around the eight moved corners.
class Transform;
Bounds transformBounds(const Transform& transform, const Bounds& local);

} // namespace eng
