#pragma once
// The engine's physics service: the store of every live collider, kept in step with the transforms
// before every query and step; the queries the game casts; and the fixed step (after the physics
// hooks) that moves bodies, pushes them out of what they overlap and reports trigger enters and
// exits to both objects of each pair.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Handle.h"

namespace eng {

class Object;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;  // along the ray; for a sphere cast the travel of its centre
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;  // the collider's body, if any
    int layer = 0;                // of the collider's object
    Object* object() const;
};

struct RaycastHit2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    int layer = 0;
    Object* object() const;
};

class Physics : public Subsystem {
public:
    // Loop step order in the physics phase: after the scene's physics hooks.
    static constexpr int kStepOrder = 100;

    static Physics& instance() { return Engine::get<Physics>(); }

    Physics();
    ~Physics() override;

    // Queries; directions need not be unit length (a zero direction hits nothing). Triggers are
    // never reported, nor colliders holding the start (surface included).
    static std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                             LayerMask mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kInfinity,
                                              LayerMask mask = kDefaultRaycastLayers);
    static std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers);
    static std::vector<Handle<Collider>> overlapSphere(glm::vec3 center, float radius,
                                                       LayerMask mask = kDefaultRaycastLayers);
    static bool checkSphere(glm::vec3 center, float radius, LayerMask mask = kDefaultRaycastLayers);
    static std::optional<RaycastHit2D> raycast2D(glm::vec2 origin, glm::vec2 direction, float maxDistance = kInfinity,
                                                 LayerMask mask = kDefaultRaycastLayers);

    /// Queries made since the engine started, by kind (for benchmarks).
    struct QueryCounts {
        uint64_t raycasts = 0, raycastAlls = 0, sphereCasts = 0, overlaps = 0;
    };
    const QueryCounts& queryCounts() const { return queryCounts_; }

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(glm::vec3 g) { gravity_ = g; }

    // The store, brought in step with the transforms; colliders by store id.
    const PhysicsWorld& world();
    Collider* collider(ColliderId id) const { return id < byId_.size() ? byId_[id] : nullptr; }
    // Static colliders (no body; enabled, not triggers, 3D) on layers of the mask, with world shapes.
    void forEachStatic(LayerMask mask, const std::function<void(Collider&, const Shape&)>& fn);

    // The volume-weighted centre of a live body's colliders, relative to its position in its
    // rotated frame.
    glm::vec3 centerOfMassOf(const Rigidbody& rb);

    // One simulation step of dt seconds; the frame loop runs it every fixed step.
    void step(float dt);
    // Brings the store in step with every transform that moved since the last look.
    void sync();

private:
    friend class Collider;
    friend class Rigidbody;

    struct Body {
        Rigidbody* rb = nullptr;
        std::vector<ColliderId> colliders;
    };
    // A live collider with what the store last saw of its placement.
    struct Watch {
        Collider* collider;
        const Transform* transform;
        const Object* object;
        uint64_t seenChange;
        int seenLayer;
    };
    struct Pair {
        ColliderId a, b;  // a < b
        bool operator==(const Pair&) const = default;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };

    bool registered(const Collider& c) const;
    bool registered(const Rigidbody& rb) const;
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void syncAll(bool full);
    void refreshCollider(Watch& w, uint64_t change, int layer, bool lookUpBody);
    Rigidbody* nearestBody(const Collider& c) const;
    ColliderDesc describe(const Collider& c) const;
    void rebuildBodyLists();
    glm::vec3 collidersCentre(const Rigidbody& rb) const;
    void integrate(Body& body, float dt);
    void moveBody(Body& body, glm::vec3 delta);
    void placeColliders(Body& body);
    void pushOut();
    void updateTriggers();
    RaycastHit makeHit(const RayHit& h) const;

    PhysicsWorld world_;
    std::vector<Watch> watches_;        // live colliders
    std::vector<ColliderId> triggers_;  // the live triggers among them
    std::vector<Collider*> byId_;       // store id -> collider
    std::vector<Body> bodies_;          // by slot; rb null for a free slot
    std::vector<int32_t> freeBodies_;
    bool bodyListsDirty_ = true;
    uint64_t bodyEpoch_ = 1;  // moves when bodies come or go: attachments are looked up again
    uint64_t seenBodyEpoch_ = 0;
    uint64_t seenPlacementEpoch_ = ~uint64_t(0);
    std::vector<Pair> pairs_;  // trigger pairs touching after the last step, sorted
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    QueryCounts queryCounts_;
    int loopStep_ = -1;
    std::vector<ColliderId> scratch_;
};

} // namespace eng
