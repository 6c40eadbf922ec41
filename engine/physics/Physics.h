#pragma once
// The engine's physics service: the store of every live collider, kept in step with the transforms
// before every query and step; the queries the game casts; and the fixed step (after the physics
// hooks) that moves bodies, pushes them out of what they overlap and reports trigger enters and
// exits to both objects of each pair.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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
class Scene;
class Transform;

// A query hit's weak reference to its collider, or to that collider's body: a slot and generation
// in the physics service, turned into the component only when asked, so a hit costs no life token.
// Reads as none once the target left the service, or the service was torn down.
template <class T>
class HitRef {
public:
    HitRef() = default;
    HitRef(std::nullptr_t) {}

    /// The target, or nullptr once it is gone.
    T* get() const;
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    operator Handle<T>() const { return Handle<T>(get()); }
    friend bool operator==(const HitRef& a, const HitRef& b) { return a.get() == b.get(); }
    friend bool operator==(const HitRef& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    friend class Physics;
    HitRef(uint32_t slot, uint32_t generation, uint32_t serial) : slot_(slot), generation_(generation), serial_(serial) {}
    T& deref() const {
        T* t = get();
        if (!t) throw MissingReference();
        return *t;
    }

    uint32_t slot_ = ~0u;
    uint32_t generation_ = 0;
    uint32_t serial_ = 0;  // of the service that made it
};

struct RaycastHit {
    glm::vec3 point;
    glm::vec3 normal;
    float distance;  // along the ray; for a sphere cast the travel of its centre
    HitRef<Collider> collider;
    HitRef<Rigidbody> rigidbody;  // the collider's body when cast, if any
    int layer;                    // of the collider's object
    Object* object() const;
};

struct RaycastHit2D {
    glm::vec2 point;
    glm::vec2 normal;
    float distance;
    HitRef<Collider> collider;
    HitRef<Rigidbody> rigidbody;
    int layer;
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
    /// The closest hit of each ray from one origin, one entry per direction in hits (resized to
    /// match): the same answers as raycast, with the store brought in step once for the batch.
    static void raycastFan(glm::vec3 origin, std::span<const glm::vec3> directions, float maxDistance, LayerMask mask,
                           std::vector<std::optional<RaycastHit>>& hits);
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
    // What hit references resolve to: the collider or body in a slot, if it is still that one.
    Collider* colliderAt(uint32_t id, uint32_t generation, uint32_t serial) const {
        return serial == serial_ && id < byId_.size() && colliderGen_[id] == generation ? byId_[id] : nullptr;
    }
    Rigidbody* bodyAt(uint32_t slot, uint32_t generation, uint32_t serial) const {
        return serial == serial_ && slot < bodies_.size() && bodies_[slot].generation == generation ? bodies_[slot].rb
                                                                                                     : nullptr;
    }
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
        uint32_t generation = 0;  // moves on when the slot is freed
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
    // The service the static queries act on, made on first use.
    static Physics& current() {
        Physics* p = Engine::find<Physics>();
        return p ? *p : instance();
    }
    uint64_t placementEpoch() const;
    // Queries call this: one look at the epochs when nothing moved since the last query.
    void syncForQuery() {
        if (placementEpoch() != seenPlacementEpoch_ || bodyEpoch_ != seenBodyEpoch_) syncAll(false);
    }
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
    HitRef<Rigidbody> bodyRef(int32_t slot) const {
        return slot >= 0 ? HitRef<Rigidbody>(uint32_t(slot), bodies_[size_t(slot)].generation, serial_)
                         : HitRef<Rigidbody>();
    }
    // Hands the parts of the hit for h to make, which builds it where it is to stay.
    template <class Make>
    auto buildHit(const RayHit& h, Make&& make) const;
    RaycastHit makeHit(const RayHit& h) const;
    HitRef<Collider> colliderRef(ColliderId id) const { return {id, colliderGen_[id], serial_}; }

    PhysicsWorld world_;
    const Scene* scene_;  // the scene if it was there first (it then outlives us), else looked up
    std::vector<Watch> watches_;        // live colliders
    std::vector<ColliderId> triggers_;  // the live triggers among them
    std::vector<Collider*> byId_;       // store id -> collider
    std::vector<uint32_t> colliderGen_;  // store id -> moves on when the id is freed
    uint32_t serial_;                    // tells this service from earlier ones
    std::vector<Body> bodies_;          // by slot; rb null for a free slot
    std::vector<int32_t> freeBodies_;
    bool bodyListsDirty_ = true;
    uint64_t bodyEpoch_ = 1;  // moves when bodies come or go: attachments are looked up again
    uint64_t seenBodyEpoch_ = 0;
    uint64_t seenPlacementEpoch_ = ~uint64_t(0);
    std::vector<Pair> pairs_;  // trigger pairs touching after the last step, sorted
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    QueryCounts queryCounts_;
    std::vector<RayHit> fanHits_;  // the store's answers for one fan, reused
    int loopStep_ = -1;
    std::vector<ColliderId> scratch_;
};

template <>
inline Collider* HitRef<Collider>::get() const {
    const Physics* p = Engine::find<Physics>();
    return p ? p->colliderAt(slot_, generation_, serial_) : nullptr;
}

template <>
inline Rigidbody* HitRef<Rigidbody>::get() const {
    const Physics* p = Engine::find<Physics>();
    return p ? p->bodyAt(slot_, generation_, serial_) : nullptr;
}

} // namespace eng
