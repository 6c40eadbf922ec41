/*
 * Keeps a renderer's material either shared or private to it, with instanced_ telling which, and
 * enters the renderer in the visibility pass when it awakes. An override of awake has to call this
 * one to stay tracked.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/render/Visibility.h"
#include "engine/scene/Transform.h"

namespace eng {

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    instanced_ = false;
}

Material* Renderer::material() {
    if (!shared_) return nullptr;
    if (!instanced_) {
        shared_ = shared_->instanceCopy();
        instanced_ = true;
    }
    return shared_.get();
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    instanced_ = shared_ != nullptr;
}

void Renderer::awake() { Visibility::instance().track(*this); }

Bounds transformBounds(const Transform& transform, const Bounds& local) {
    const glm::mat4& m = transform.localToWorldMatrix();
    const glm::vec3 c = glm::vec3(m * glm::vec4(local.center, 1.0f));
    // Each world half-extent is the sum of the absolute matrix entries times the local ones.
    glm::vec3 e(0.0f);
    // glm matrices are column-major, so m[k][axis] is column k, row axis. Turned 90 degrees about
    // z, extents (2, 1, 0) become (1, 2, 0).
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 3; ++k) e[axis] += std::abs(m[k][axis]) * local.extents[k];
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

} // namespace eng
