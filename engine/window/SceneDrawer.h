#pragma once
// Draws the 3D scene through a camera: colliders as shaded solids (boxes, capsules seen from the
// camera with their facing, spheres), glass as translucent panes, the meshes of mesh renderers
// (view cones) in their material colour and alpha, and playing particle systems as small bursts.
// Opaque solids go through a depth buffer; translucent ones (glass, cones) follow, far to near,
// blended over what they cover. Triangles are clipped at the camera's near plane.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"

namespace eng {
class Camera;
class Object;
}

namespace eng::window {

class Projection;
class Rasterizer;

class SceneDrawer {
public:
    // Draws the scene as the camera sees it; nothing without a camera.
    void draw(Rasterizer& target, const Camera* camera);
    size_t trianglesDrawn() const { return drawn_; }

    // The colour an object's solids are drawn in: its renderer's material colour when it has one,
    // else a colour for its layer; glass is translucent.
    static Color solidColor(const Object& object);

private:
    struct Triangle {
        glm::vec3 v[3];
        Color color;
    };

    // A corner in the world, seen by the camera; on screen when in front of the near plane.
    struct Vertex {
        glm::vec3 world{0.0f};
        glm::vec3 view{0.0f};
        glm::vec3 screen{0.0f};
        bool front = false;
    };
    static Vertex vertex(const Projection& p, glm::vec3 world);

    void addTriangle(const Projection& p, glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color);
    void addTriangle(const Projection& p, const Vertex& a, const Vertex& b, const Vertex& c, Color color);
    void addQuad(const Projection& p, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Color color,
                 bool cullBack, glm::vec3 inside);
    void addBox(const Projection& p, glm::vec3 center, const glm::mat3& axes, glm::vec3 half, Color color);
    void addCapsule(const Projection& p, glm::vec3 a, glm::vec3 b, float radius, glm::vec3 facing, Color color);
    void addDisc(const Projection& p, glm::vec3 center, float radius, Color color);
    void addMeshes(const Projection& p);
    void addParticles(const Projection& p);

    Rasterizer* target_ = nullptr;
    std::vector<Triangle> translucent_;
    std::vector<Vertex> meshVertices_;
    std::vector<uint64_t> drawOrder_;  // far to near, then in the order added; low half an index
    size_t drawn_ = 0;
};

} // namespace eng::window
