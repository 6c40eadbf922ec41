/*
 * Turns colliders, meshes and particle systems into shaded screen triangles for a Rasterizer.
 * Shapes are broken down into quads, discs and triangles that all end in addTriangle, which clips
 * them at the near plane. Opaque triangles go to the target at once, while translucent ones are
 * held back with a sort key. draw() queues the held ones last, far to near, since they write no
 * depth. The helpers rely on target_, which is set only while draw() runs, and the pixels appear
 * when the rasterizer's finish() is called.
 */
#include "engine/window/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <variant>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/window/Projection.h"
#include "engine/window/Rasterizer.h"

namespace eng::window {

namespace {

const glm::vec3 kLight = glm::normalize(glm::vec3(0.4f, 1.0f, -0.3f));

// Brightness runs from 0.55 for a surface turned away from the light to 1.0 for one facing it,
// provided the normal has unit length. Alpha is left alone, so shading can't move a triangle
// between the opaque and translucent paths.
Color shade(Color c, glm::vec3 normal) {
    const float light = 0.55f + 0.45f * std::max(0.0f, glm::dot(normal, kLight));
    return {c.r * light, c.g * light, c.b * light, c.a};
}

// Material colour parameters, the common one first, then the cone's.
const Material* materialOf(const Object& object) {
    const auto* renderer = object.getComponent<MeshRenderer>();
    // A disabled renderer counts as no material, so solidColor falls back to the tag or layer
    // colour.
    if (!renderer || !renderer->isActiveAndEnabled()) return nullptr;
    // The material in use, the renderer's own copy included; drawing must not make one.
    return renderer->sharedMaterial().get();
}

std::optional<Color> materialColor(const Material& m) {
    // The first property present wins, and "_Alpha" scales its alpha rather than replacing it: 0.5
    // with an "_Alpha" of 0.5 gives 0.25.
    for (const char* name : {"_Color", "_BaseColor", "_Main_Color"}) {
        if (!m.hasProperty(name)) continue;
        Color c = m.getColor(name);
        if (m.hasProperty("_Alpha")) c.a *= m.getFloat("_Alpha");
        return c;
    }
    return std::nullopt;
}

Color layerColor(int layer) {
    static constexpr std::array<Color, 8> palette{{
        {0.62f, 0.64f, 0.68f, 1.0f},
        {0.80f, 0.52f, 0.30f, 1.0f},
        {0.36f, 0.62f, 0.42f, 1.0f},
        {0.55f, 0.42f, 0.72f, 1.0f},
        {0.78f, 0.70f, 0.36f, 1.0f},
        {0.33f, 0.56f, 0.76f, 1.0f},
        {0.74f, 0.40f, 0.50f, 1.0f},
        {0.46f, 0.68f, 0.68f, 1.0f},
    }};
    // The unsigned cast keeps the index in range for any layer: 9 wraps to entry 1, and a negative
    // layer also lands inside the palette.
    return palette[static_cast<size_t>(layer) % palette.size()];
}

glm::vec3 anyPerpendicular(glm::vec3 axis) {
    // Crossing with a nearly parallel vector would give a length near zero and an unstable
    // direction, so an axis close to vertical is crossed with x instead of y.
    const glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, other));
}

} // namespace

// A usable material colour beats the "Glass" tag, which beats the layer palette.
Color SceneDrawer::solidColor(const Object& object) {
    if (const Material* m = materialOf(object))
        if (auto c = materialColor(*m)) return *c;
    if (object.tag() == "Glass") return {0.62f, 0.84f, 1.0f, 0.35f};
    return layerColor(object.layer());
}

SceneDrawer::Vertex SceneDrawer::vertex(const Projection& p, glm::vec3 world) {
    Vertex v;
    v.world = world;
    v.view = p.toView(world);
    v.front = v.view.z >= p.nearPlane();
    // The screen position is assigned only at or past the near plane, so readers must check front
    // before using it.
    if (v.front) v.screen = p.toScreen(v.view);
    return v;
}

void SceneDrawer::addTriangle(const Projection& p, glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    addTriangle(p, vertex(p, a), vertex(p, b), vertex(p, c), color);
}

void SceneDrawer::addTriangle(const Projection& p, const Vertex& a, const Vertex& b, const Vertex& c, Color color) {
    // Written as a negation so that a NaN alpha is rejected along with zero and negative ones.
    if (!(color.a > 0.0f)) return;
    glm::vec3 poly[4];
    glm::vec3 screen[4];
    int n = 0;
    if (a.front && b.front && c.front) {
        // Wholly past the near plane, as nearly all are: the corners' own projections serve.
        const Vertex* corners[3] = {&a, &b, &c};
        for (const Vertex* v : corners) {
            poly[n] = v->view;
            screen[n++] = v->screen;
        }
    } else {
        // Clip against the near plane in view space: up to four corners remain.
        const glm::vec3 in[3] = {a.view, b.view, c.view};
        const float nearZ = p.nearPlane();
        for (int i = 0; i < 3; ++i) {
            const glm::vec3& s0 = in[i];
            const glm::vec3& s1 = in[(i + 1) % 3];
            const bool inside0 = s0.z >= nearZ, inside1 = s1.z >= nearZ;
            if (inside0) poly[n++] = s0;
            // An edge that crosses the plane adds its crossing point. With the plane at 0.3, an
            // edge from z 0.1 to 0.5 is cut halfway, at (0.3 - 0.1) / (0.5 - 0.1). The divisor
            // can't be zero, because the two ends lie on different sides.
            if (inside0 != inside1) poly[n++] = s0 + (s1 - s0) * ((nearZ - s0.z) / (s1.z - s0.z));
        }
        // One corner in front leaves three points and two leave four; with none in front there is
        // nothing to draw.
        if (n < 3) return;
        for (int i = 0; i < n; ++i) screen[i] = p.toScreen(poly[i]);
    }
    // One infinite or NaN coordinate drops the whole polygon before it reaches the rasterizer.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(screen[i].x) || !std::isfinite(screen[i].y) || !std::isfinite(screen[i].z)) return;
    const bool opaque = color.a >= 0.999f;
    // Fans out from corner 0: a clipped polygon of four corners becomes triangles 0-1-2 and 0-2-3,
    // and drawn_ counts both.
    for (int i = 1; i + 1 < n; ++i) {
        ++drawn_;
        if (opaque) {
            target_->fill(screen[0], screen[i], screen[i + 1], color, true);
        } else {
            // Sorting uses the mean view-space z, which grows away from the camera, not the depth
            // key in screen.z.
            const float depth = (poly[0].z + poly[i].z + poly[i + 1].z) / 3.0f;
            // Far to near, then in the order given: one integer key, so the sort moves eight bytes.
            uint32_t bits;
            const float positive = depth + 0.0f;  // -0 as +0, as the depths compare
            std::memcpy(&bits, &positive, sizeof bits);
            // Remaps the float's bits so that unsigned order matches numeric order: negatives are
            // inverted, and the others get the top bit set.
            const uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
            // Inverting the depth half puts far triangles first: depth 2 gives 0x3FFFFFFF and
            // depth 1 gives 0x407FFFFF. The low half is the index the triangle is about to take,
            // so the key must be pushed before the triangle; it also settles equal depths in the
            // order given.
            drawOrder_.push_back((static_cast<uint64_t>(~ascending) << 32) | static_cast<uint32_t>(translucent_.size()));
            translucent_.push_back({{screen[0], screen[i], screen[i + 1]}, color});
        }
    }
}

void SceneDrawer::addQuad(const Projection& p, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                          Color color, bool cullBack, glm::vec3 inside) {
    const glm::vec3 normal = glm::cross(b.world - a.world, c.world - a.world);
    const float length = glm::length(normal);
    // Corners a, b and c on one line, or a NaN among them, give no usable normal, so the quad is
    // skipped.
    if (!(length > 0.0f)) return;
    const glm::vec3 centre = (a.world + b.world + c.world + d.world) * 0.25f;
    glm::vec3 n = normal / length;
    // The normal is turned away from the inside point, so culling and lighting don't depend on the
    // order in which the corners were passed.
    if (glm::dot(n, centre - inside) < 0.0f) n = -n;
    if (cullBack && glm::dot(n, p.towardCamera(centre)) < 0.0f) return;
    const Color lit = shade(color, n);
    // The split runs along the diagonal from a to c, so the corners must go round the quad in
    // order.
    addTriangle(p, a, b, c, lit);
    addTriangle(p, a, c, d, lit);
}

void SceneDrawer::addBox(const Projection& p, glm::vec3 center, const glm::mat3& axes, glm::vec3 half, Color color) {
    const glm::vec3 x = axes[0] * half.x, y = axes[1] * half.y, z = axes[2] * half.z;
    // The eight corners, each projected once for the three faces it shares; bit 0 is +x, 1 +y, 2 +z.
    std::array<Vertex, 8> k;
    for (int i = 0; i < 8; ++i) {
        const float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f, sz = (i & 4) ? 1.0f : -1.0f;
        k[static_cast<size_t>(i)] = vertex(p, center + sx * x + sy * y + sz * z);
    }
    // A box wholly to one side of the target draws nothing: skip its faces.
    const float w = static_cast<float>(target_->width()), h = static_cast<float>(target_->height());
    // Every corner must be beyond the same edge, and in front as well. One corner before the near
    // plane clears all four flags, because it has no screen position to judge by, and the box goes
    // on to be clipped.
    bool left = true, right = true, above = true, below = true;
    for (const Vertex& v : k) {
        left = left && v.front && v.screen.x < 0.0f;
        right = right && v.front && v.screen.x > w;
        above = above && v.front && v.screen.y < 0.0f;
        below = below && v.front && v.screen.y > h;
    }
    if (left || right || above || below) return;
    const auto corner = [&](int sx, int sy, int sz) -> const Vertex& {
        // Rebuilds the index used in the loop above: corner(1, -1, 1) is 1 | 4 = 5, whose bits
        // mean +x, -y, +z.
        return k[static_cast<size_t>((sx > 0 ? 1 : 0) | (sy > 0 ? 2 : 0) | (sz > 0 ? 4 : 0))];
    };
    // Back faces of an opaque box would be covered by its front ones, so they are culled; a
    // translucent box keeps them, as they show through.
    const bool opaque = color.a >= 0.999f;
    // Each face wound so its normal points out of the box.
    addQuad(p, corner(-1, -1, 1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1), color, opaque, center);
    addQuad(p, corner(1, -1, -1), corner(1, 1, -1), corner(-1, 1, -1), corner(-1, -1, -1), color, opaque, center);
    addQuad(p, corner(1, -1, 1), corner(1, 1, 1), corner(1, 1, -1), corner(1, -1, -1), color, opaque, center);
    addQuad(p, corner(-1, -1, -1), corner(-1, 1, -1), corner(-1, 1, 1), corner(-1, -1, 1), color, opaque, center);
    addQuad(p, corner(-1, 1, 1), corner(-1, 1, -1), corner(1, 1, -1), corner(1, 1, 1), color, opaque, center);
    addQuad(p, corner(-1, -1, -1), corner(-1, -1, 1), corner(1, -1, 1), corner(1, -1, -1), color, opaque, center);
}

void SceneDrawer::addCapsule(const Projection& p, glm::vec3 a, glm::vec3 b, float radius, glm::vec3 facing,
                             Color color) {
    glm::vec3 axis = b - a;
    // With both ends together there is no axis to normalize, so the capsule is drawn as a disc of
    // the same radius.
    if (glm::length(axis) < 1e-5f) {
        addDisc(p, a, radius, color);
        return;
    }
    axis = glm::normalize(axis);
    const glm::vec3 u = anyPerpendicular(axis), v = glm::cross(axis, u);
    // An eight-sided prism between the end caps' rims, closed at both ends.
    constexpr int kSides = 8;
    // The caps sit a full radius beyond a and b, so the prism is as long as the rounded capsule it
    // stands for.
    const glm::vec3 bottom = a - axis * radius, top = b + axis * radius;
    std::array<glm::vec3, kSides> rim;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kSides;
        rim[i] = (std::cos(angle) * u + std::sin(angle) * v) * radius;
    }
    std::array<Vertex, kSides> tops, bottoms;
    for (size_t i = 0; i < kSides; ++i) {
        tops[i] = vertex(p, top + rim[i]);
        bottoms[i] = vertex(p, bottom + rim[i]);
    }
    const Vertex topCentre = vertex(p, top), bottomCentre = vertex(p, bottom);
    // An opaque cap facing away is hidden behind the rest of the capsule.
    const bool opaque = color.a >= 0.999f;
    const bool topShows = !opaque || glm::dot(axis, p.towardCamera(top)) >= 0.0f;
    const bool bottomShows = !opaque || glm::dot(-axis, p.towardCamera(bottom)) >= 0.0f;
    for (size_t i = 0; i < kSides; ++i) {
        // Wraps round, so side 7 closes onto rim point 0.
        const size_t j = (i + 1) % kSides;
        addQuad(p, bottoms[j], tops[j], tops[i], bottoms[i], color, true, (a + b) * 0.5f);
        if (topShows) addTriangle(p, topCentre, tops[i], tops[j], shade(color, axis));
        if (bottomShows) addTriangle(p, bottomCentre, bottoms[j], bottoms[i], shade(color, -axis));
    }
    // The facing: a darker wedge on the top cap, pointing where the unit looks.
    glm::vec3 f = facing - axis * glm::dot(facing, axis);
    if (glm::length(f) > 1e-4f) {
        f = glm::normalize(f);
        const glm::vec3 side = glm::cross(axis, f);
        // Lifted slightly off the cap, because a wedge in the same plane would have the same depth
        // as the cap beneath it.
        const glm::vec3 lift = top + axis * 0.01f;
        const Color dark{color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, color.a};
        addTriangle(p, lift + f * radius * 1.3f, lift + side * radius * 0.5f, lift - side * radius * 0.5f, dark);
    }
}

void SceneDrawer::addDisc(const Projection& p, glm::vec3 center, float radius, Color color) {
    // A disc facing the camera.
    glm::vec3 toCamera = p.towardCamera(center);
    // A centre at the camera's own position gives no direction to face.
    if (glm::length(toCamera) < 1e-5f) return;
    toCamera = glm::normalize(toCamera);
    const glm::vec3 u = anyPerpendicular(toCamera), v = glm::cross(toCamera, u);
    constexpr int kSides = 12;
    // The normal is the direction to the camera, so a disc's brightness changes as the view moves
    // round it, but is the same across the disc.
    const Color lit = shade(color, toCamera);
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSides;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSides;
        addTriangle(p, center, center + (std::cos(a0) * u + std::sin(a0) * v) * radius,
                    center + (std::cos(a1) * u + std::sin(a1) * v) * radius, lit);
    }
}

void SceneDrawer::addMeshes(const Projection& p) {
    for (MeshRenderer* renderer : findObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const auto* filter = renderer->object().getComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        const Mesh& mesh = *filter->sharedMesh();
        const auto& vertices = mesh.vertices();
        const auto& indices = mesh.triangles();
        if (indices.empty()) continue;
        // Light grey stands in when there is no material or it has none of the known colour
        // properties. Mesh colours go to addTriangle without shade(), so they look the same from
        // every side.
        Color color{0.9f, 0.9f, 0.9f, 1.0f};
        if (const Material* m = renderer->sharedMaterial().get())
            if (auto c = materialColor(*m)) color = *c;
        if (!(color.a > 0.0f)) continue;
        const glm::mat4& toWorld = renderer->transform().localToWorldMatrix();
        // Each vertex projected once, however many triangles share it (a fan shares all of them).
        meshVertices_.clear();
        for (const glm::vec3& v : vertices) meshVertices_.push_back(vertex(p, glm::vec3(toWorld * glm::vec4(v, 1.0f))));
        // Leftover indices that don't make a full triangle are ignored: seven indices draw two
        // triangles.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto at = [&](int32_t index) -> const Vertex& { return meshVertices_[static_cast<size_t>(index)]; };
            addTriangle(p, at(indices[i]), at(indices[i + 1]), at(indices[i + 2]), color);
        }
    }
}

void SceneDrawer::addParticles(const Projection& p) {
    for (ParticleSystem* system : findObjectsOfType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled() || !system->isPlaying()) continue;
        // A ring of sparks that widens over the system's duration.
        const float duration = system->duration > 0.0f ? system->duration : 1.0f;
        const float t = std::clamp(system->time() / duration, 0.0f, 1.0f);
        const glm::vec3 centre = system->transform().position();
        // Sparks fade as they spread: halfway through, alpha is 0.6 and the ring's radius is 0.2 +
        // 0.4 = 0.6, with the sparks 0.3 above the centre.
        const Color color{1.0f, 0.85f, 0.4f, 1.0f - 0.8f * t};
        for (int i = 0; i < 8; ++i) {
            const float angle = 0.785398f * static_cast<float>(i);
            const glm::vec3 at = centre + glm::vec3(std::cos(angle), 0.5f, std::sin(angle)) * (0.2f + 0.8f * t);
            addDisc(p, at, 0.06f, color);
        }
    }
}

void SceneDrawer::draw(Rasterizer& target, const Camera* camera) {
    // Reset before the camera check, so a frame without a camera reports zero triangles instead of
    // the previous count.
    drawn_ = 0;
    if (!camera) return;
    target_ = &target;
    const Projection p(*camera, target.width(), target.height());
    translucent_.clear();
    drawOrder_.clear();
    for (Collider* collider : findObjectsOfType<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger()) continue;
        const Color color = solidColor(collider->object());
        const Shape shape = collider->worldShape();
        if (const auto* box = std::get_if<Box>(&shape)) {
            addBox(p, box->center, glm::mat3_cast(box->rotation), box->halfExtents, color);
        } else if (const auto* capsule = std::get_if<Capsule>(&shape)) {
            addCapsule(p, capsule->a, capsule->b, capsule->radius, collider->transform().forward(), color);
        } else if (const auto* sphere = std::get_if<Sphere>(&shape)) {
            addDisc(p, sphere->center, sphere->radius, color);
        } else if (const auto* box2 = std::get_if<Box2D>(&shape)) {
            const float r = glm::radians(box2->angle);
            // The columns are the box's own axes turned about z: at 90 degrees its x axis becomes
            // (0, 1, 0).
            const glm::mat3 axes{{std::cos(r), std::sin(r), 0}, {-std::sin(r), std::cos(r), 0}, {0, 0, 1}};
            // Flat shapes lie in the z = 0 plane; the box gets a half-thickness of 0.05 so that
            // addBox has real side faces to work with.
            addBox(p, {box2->center, 0.0f}, axes, {box2->halfExtents, 0.05f}, color);
        } else if (const auto* circle = std::get_if<Circle>(&shape)) {
            addDisc(p, {circle->center, 0.0f}, circle->radius, color);
        }
    }
    addMeshes(p);
    addParticles(p);
    // Runs after every source has added its triangles, so glass, particles and meshes are ordered
    // together. The index in each key makes it unique, so an unstable sort still gives a fixed
    // order.
    std::sort(drawOrder_.begin(), drawOrder_.end());
    for (const uint64_t key : drawOrder_) {
        // The cast keeps the low 32 bits, which hold the index into translucent_.
        const Triangle& t = translucent_[static_cast<uint32_t>(key)];
        target.fill(t.v[0], t.v[1], t.v[2], t.color, false);
    }
    target_ = nullptr;
}

} // namespace eng::window
