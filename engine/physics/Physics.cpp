/*
 * Mirrors collider and rigidbody components into a spatial store, answers ray, sphere and overlap
 * queries from it, and moves bodies in a fixed step. The store is refreshed lazily: change
 * counters and epochs tell a query whether anything must be copied over before it reads. The step
 * integrates bodies, pushes overlapping ones apart, then compares touching trigger pairs with
 * those of the previous step to send enter and exit hooks. Per-body collider lists are rebuilt
 * when marked dirty, which has to happen after a refresh, because they are read from the body each
 * collider was last matched to.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/RayWalk.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// Overlaps shallower than this are left alone: a body resting on a floor stays touching it.
constexpr float kSlop = 1e-5f;

// Volume and centre of a world shape, for the centre of mass.
float volumeOf(const Shape& s, glm::vec3& centre) {
    constexpr float kPi = 3.14159265f;
    if (const auto* b = std::get_if<Box>(&s)) {
        centre = b->center;
        return 8.0f * b->halfExtents.x * b->halfExtents.y * b->halfExtents.z;
    }
    if (const auto* sp = std::get_if<Sphere>(&s)) {
        centre = sp->center;
        return 4.0f / 3.0f * kPi * sp->radius * sp->radius * sp->radius;
    }
    if (const auto* c = std::get_if<Capsule>(&s)) {
        centre = (c->a + c->b) * 0.5f;
        // A cylinder plus two half spheres, which together make one whole sphere. With radius 1
        // and a segment of length 2 that is pi * (2 + 4/3), about 10.47.
        return kPi * c->radius * c->radius * (glm::length(c->b - c->a) + 4.0f / 3.0f * c->radius);
    }
    // Any other shape weighs nothing and leaves `centre` as the caller set it.
    return 0.0f;
}

} // namespace

// Null once the collider is gone, so a hit may be kept longer than the thing it struck.
Object* RaycastHit::object() const {
    Collider* c = collider.get();
    return c ? &c->object() : nullptr;
}

Object* RaycastHit2D::object() const {
    Collider* c = collider.get();
    return c ? &c->object() : nullptr;
}

Physics::Physics() : scene_(Engine::find<Scene>()), serial_(Engine::nextSerial()) {
    loopStep_ = Loop::instance().addStep(Phase::Physics, kStepOrder, [this] { step(Time::fixedDeltaTime()); });
}

Physics::~Physics() {
    // Components may be gone already (the scene can be torn down first): none is touched here,
    // and ids they still hold are checked against the tables of whichever service they meet next.
    if (Loop* loop = Engine::find<Loop>()) loop->removeStep(loopStep_);
}

// The id alone proves nothing, since it may come from another service's table. The entry has to
// point back at this very collider.
bool Physics::registered(const Collider& c) const {
    return c.id_ != kNoCollider && c.id_ < byId_.size() && byId_[c.id_] == &c;
}

// Same back-pointer test as for colliders. A freed slot holds null and so matches no body.
bool Physics::registered(const Rigidbody& rb) const {
    return rb.slot_ >= 0 && size_t(rb.slot_) < bodies_.size() && bodies_[rb.slot_].rb == &rb;
}

// ---- registration ----

Rigidbody* Physics::nearestBody(const Collider& c) const {
    // Climbs from the collider's own object towards the root and takes the first registered body.
    // Unregistered ones are passed over, so a collider can fall through to a body further up.
    for (const Object* o = &c.object(); o; o = o->parent())
        for (Rigidbody* rb : o->getComponents<Rigidbody>())
            if (registered(*rb)) return rb;
    return nullptr;
}

ColliderDesc Physics::describe(const Collider& c) const {
    // Reads body_, so that must be set beforehand. A slot of -1 means the collider belongs to no
    // body and counts as static.
    return ColliderDesc{c.worldShape(), c.object().layer(), c.isTrigger_, true, c.body_ ? c.body_->slot_ : -1};
}

void Physics::addCollider(Collider& c) {
    if (registered(c)) return;
    // Has to come before describe(), which copies the body's slot into the store's record.
    c.body_ = nearestBody(c);
    c.id_ = world_.add(describe(c));
    // Both tables are indexed by collider id and grow together. New entries start as null with
    // generation 0.
    if (byId_.size() <= c.id_) {
        byId_.resize(c.id_ + 1, nullptr);
        colliderGen_.resize(c.id_ + 1, 0);
    }
    byId_[c.id_] = &c;
    if (c.isTrigger_) triggers_.push_back(c.id_);
    // Remembers the collider's place in watches_, so that removal needs no search.
    c.listIndex_ = watches_.size();
    watches_.push_back({&c, &c.transform(), &c.object(), c.transform().changeCount(), c.object().layer()});
    bodyListsDirty_ = true;
}

void Physics::removeCollider(Collider& c) {
    if (!registered(c)) {
        // Clears an id left over from another service, so it can't be mistaken for a live one
        // later.
        c.id_ = kNoCollider;
        return;
    }
    const ColliderId id = c.id_;
    world_.remove(id);
    byId_[id] = nullptr;
    // Counts removals per id, so that a later use of the same id can be told from this one.
    ++colliderGen_[id];
    std::erase(triggers_, id);
    // Fills the gap with the last watch and tells that watch's collider its new index. When the
    // removed watch is itself the last, this copies it onto itself and pop_back still drops the
    // right one.
    watches_[c.listIndex_] = watches_.back();
    watches_[c.listIndex_].collider->listIndex_ = c.listIndex_;
    watches_.pop_back();
    c.id_ = kNoCollider;
    c.body_ = nullptr;
    // Its trigger pairs end here, without an exit.
    std::erase_if(pairs_, [id](const Pair& p) { return p.a == id || p.b == id; });
    bodyListsDirty_ = true;
}

void Physics::colliderChanged(Collider& c) {
    if (!registered(c)) return;
    world_.setShape(c.id_, c.worldShape());
    world_.setTrigger(c.id_, c.isTrigger_);
    // Erased first and then added back if still a trigger, so an id is never listed twice however
    // often this is called.
    std::erase(triggers_, c.id_);
    if (c.isTrigger_) triggers_.push_back(c.id_);
    watches_[c.listIndex_].seenChange = c.transform().changeCount();
}

void Physics::addBody(Rigidbody& rb) {
    if (registered(rb)) return;
    // Freed slots are used again before the table grows, which keeps the slots of the other bodies
    // unchanged.
    if (!freeBodies_.empty()) {
        rb.slot_ = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        rb.slot_ = int32_t(bodies_.size());
        bodies_.emplace_back();
    }
    bodies_[rb.slot_].rb = &rb;
    bodies_[rb.slot_].colliders.clear();
    // Makes the next syncAll look up the body of each collider again, even where nothing moved: a
    // new body may now be nearer than the one a collider had.
    ++bodyEpoch_;
    bodyListsDirty_ = true;
}

void Physics::removeBody(Rigidbody& rb) {
    if (!registered(rb)) {
        rb.slot_ = -1;
        return;
    }
    bodies_[rb.slot_].rb = nullptr;
    bodies_[rb.slot_].colliders.clear();
    ++bodies_[rb.slot_].generation;
    freeBodies_.push_back(rb.slot_);
    rb.slot_ = -1;
    // Colliders may still hold a pointer to this body until the next sync. refreshCollider
    // compares that pointer without reading through it, so the body may be destroyed in the
    // meantime.
    ++bodyEpoch_;
    bodyListsDirty_ = true;
}

// ---- keeping the store in step ----

uint64_t Physics::placementEpoch() const {
    // Subsystems go newest first: a scene made before us is there for as long as we are.
    const Scene* scene = scene_ ? scene_ : Engine::find<Scene>();
    return scene ? scene->placementEpoch() : 0;
}

void Physics::sync() { syncForQuery(); }

// `full` skips the early return on unchanged epochs, but each watch is still compared, so
// colliders that stayed put are not written again.
void Physics::syncAll(bool full) {
    const uint64_t epoch = placementEpoch();
    const bool bodiesChanged = seenBodyEpoch_ != bodyEpoch_;
    // No transform or layer written anywhere since the last look: the store is current.
    if (!full && !bodiesChanged && epoch == seenPlacementEpoch_) return;
    for (Watch& w : watches_) {
        // Two reads per collider in the common case: nothing about it changed.
        const uint64_t change = w.transform->changeCount();
        const int layer = w.object->layer();
        if (change != w.seenChange || layer != w.seenLayer || bodiesChanged) refreshCollider(w, change, layer, bodiesChanged);
    }
    // Stores the value read before the walk. A placement written during it leaves the epochs
    // different, and the next call looks again.
    seenPlacementEpoch_ = epoch;
    seenBodyEpoch_ = bodyEpoch_;
}

void Physics::refreshCollider(Watch& w, uint64_t change, int layer, bool lookUpBody) {
    Collider& c = *w.collider;
    const bool moved = change != w.seenChange;
    if (moved) {
        world_.setShape(c.id_, c.worldShape());
        w.seenChange = change;
    }
    // A move may be a new parent: the body is looked up again.
    if (moved || lookUpBody) {
        Rigidbody* rb = nearestBody(c);
        const int32_t slot = rb ? rb->slot_ : -1;
        // The same body may be back in another slot.
        if (rb != c.body_ || world_.desc(c.id_).body != slot) {
            c.body_ = rb;
            world_.setBody(c.id_, slot);
            // Moving to another body or slot leaves the old list wrong, so the lists are rebuilt
            // before their next use.
            bodyListsDirty_ = true;
        }
    }
    if (layer != w.seenLayer) {
        world_.setLayer(c.id_, layer);
        w.seenLayer = layer;
    }
}

// The reference is current as of this call. After moving objects, call again rather than keep it.
const PhysicsWorld& Physics::world() {
    sync();
    return world_;
}

void Physics::forEachStatic(LayerMask mask, const std::function<void(Collider&, const Shape&)>& fn) {
    sync();
    // Runs `fn` inside the store's own walk, with the shape as stored, already in world space.
    world_.forEachStatic(mask, [&](ColliderId id, const Shape& shape, int) { fn(*byId_[id], shape); });
}

// ---- queries ----

template <class Make>
auto Physics::buildHit(const RayHit& h, Make&& make) const {
    // From the store's own record, which the walk just read: the collider itself stays untouched.
    const ColliderDesc& d = world_.desc(h.collider);
    // The walk has only just written these: read apart, as it wrote them.
    return make(phys::readApart(h.point), phys::readApart(h.normal), phys::readApart(h.distance),
                colliderRef(h.collider), bodyRef(d.body), d.layer);
}

RaycastHit Physics::makeHit(const RayHit& h) const {
    return buildHit(h, [](const auto&... parts) { return RaycastHit{parts...}; });
}

namespace {
// The hit made straight in the optional being returned.
constexpr auto kInOptional = [](const auto&... parts) { return std::optional<RaycastHit>(std::in_place, parts...); };
} // namespace

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask) {
    Physics& p = current();
    ++p.queryCounts_.raycasts;
    p.syncForQuery();
    RayHit h;
    if (!p.world_.raycastInto(origin, direction, maxDistance, mask, h)) return std::nullopt;
    return p.buildHit(h, kInOptional);
}

// hits[i] answers directions[i]. The caller's vector is resized rather than replaced, so its
// memory can serve from one call to the next. The raw results pass through the shared member
// fanHits_, so two fans must not run at once.
void Physics::raycastFan(glm::vec3 origin, std::span<const glm::vec3> directions, float maxDistance, LayerMask mask,
                         std::vector<std::optional<RaycastHit>>& hits) {
    Physics& p = current();
    p.syncForQuery();
    p.world_.raycastFan(origin, directions, maxDistance, mask, p.fanHits_);
    hits.resize(directions.size());
    for (size_t i = 0; i < directions.size(); ++i) {
        std::optional<RaycastHit>& hit = hits[i];
        const RayHit& h = p.fanHits_[i];
        // This id marks a miss. The optional is reset because it may still hold a hit from an
        // earlier call.
        if (h.collider == kNoCollider) {
            hit.reset();
            continue;
        }
        p.buildHit(h, [&hit](const auto&... parts) { hit.emplace(parts...); });
    }
}

std::vector<RaycastHit> Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            LayerMask mask) {
    Physics& p = current();
    ++p.queryCounts_.raycastAlls;
    p.sync();
    std::vector<RaycastHit> out;
    for (const RayHit& h : p.world_.raycastAll(origin, direction, maxDistance, mask)) out.push_back(p.makeHit(h));
    return out;
}

std::optional<RaycastHit> Physics::sphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                              LayerMask mask) {
    Physics& p = current();
    ++p.queryCounts_.sphereCasts;
    p.sync();
    const auto h = p.world_.sphereCast(origin, radius, direction, maxDistance, mask);
    if (!h) return std::nullopt;
    return p.buildHit(*h, kInOptional);
}

std::vector<Handle<Collider>> Physics::overlapSphere(glm::vec3 center, float radius, LayerMask mask) {
    Physics& p = current();
    ++p.queryCounts_.overlaps;
    p.sync();
    std::vector<Handle<Collider>> out;
    for (ColliderId id : p.world_.overlapSphere(center, radius, mask)) out.emplace_back(p.byId_[id]);
    return out;
}

bool Physics::checkSphere(glm::vec3 center, float radius, LayerMask mask) {
    Physics& p = current();
    ++p.queryCounts_.overlaps;
    p.sync();
    return p.world_.checkSphere(center, radius, mask);
}

std::optional<RaycastHit2D> Physics::raycast2D(glm::vec2 origin, glm::vec2 direction, float maxDistance,
                                               LayerMask mask) {
    Physics& p = current();
    p.sync();
    const auto h = p.world_.raycast2D(origin, direction, maxDistance, mask);
    if (!h) return std::nullopt;
    // Goes through the 3D hit just to resolve the collider, body and layer. The point and normal
    // returned below are the 2D ones, so the zero z is never seen.
    const RaycastHit full = p.makeHit(RayHit{glm::vec3(h->point, 0.0f), glm::vec3(h->normal, 0.0f), h->distance,
                                             h->collider});
    return RaycastHit2D{h->point, h->normal, h->distance, full.collider, full.rigidbody, full.layer};
}

// ---- bodies ----

void Physics::rebuildBodyLists() {
    // Expects a sync first: body_ and its slot are followed here without a check.
    for (Body& b : bodies_) b.colliders.clear();
    for (const Watch& w : watches_)
        if (w.collider->body_) bodies_[w.collider->body_->slot_].colliders.push_back(w.collider->id_);
    // Removal shuffles watches_, so the ids are sorted to keep the order of later work independent
    // of it.
    for (Body& b : bodies_) std::sort(b.colliders.begin(), b.colliders.end());
    bodyListsDirty_ = false;
}

glm::vec3 Physics::centerOfMassOf(const Rigidbody& rb) {
    // An unregistered body has no slot and hence no collider list to work from, so its stored
    // value is returned.
    if (!registered(rb)) return rb.centerOfMass_;
    // Must precede the test of bodyListsDirty_, because syncing can set that flag.
    sync();
    if (bodyListsDirty_) rebuildBodyLists();
    return collidersCentre(rb);
}

// Mean of the shape centres weighted by volume: volumes 8 at x = 0 and 24 at x = 4 give 96 / 32 =
// 3. The result is relative to the body's position and rotation, without scale. With no volume at
// all it is the body's own origin, which also avoids dividing by zero. Needs up-to-date collider
// lists.
glm::vec3 Physics::collidersCentre(const Rigidbody& rb) const {
    float total = 0.0f;
    glm::vec3 sum(0.0f);
    for (ColliderId id : bodies_[rb.slot_].colliders) {
        glm::vec3 c(0.0f);
        const float v = volumeOf(world_.desc(id).shape, c);
        sum += c * v;
        total += v;
    }
    if (!(total > 0.0f)) return glm::vec3(0.0f);
    const Transform& t = rb.transform();
    return glm::inverse(t.rotation()) * (sum / total - t.position());
}

void Physics::placeColliders(Body& body) {
    for (ColliderId id : body.colliders) {
        Collider* c = byId_[id];
        // Written to the store at once, so contacts tested later in the same step see the new
        // place.
        world_.setShape(id, c->worldShape());
        // Marks the change as seen, so the next sync doesn't write the same shape again.
        watches_[c->listIndex_].seenChange = c->transform().changeCount();
    }
}

void Physics::moveBody(Body& body, glm::vec3 delta) {
    Transform& t = body.rb->transform();
    t.setPosition(t.position() + delta);
    placeColliders(body);
}

void Physics::integrate(Body& body, float dt) {
    Rigidbody& rb = *body.rb;
    // Velocity is updated first and the position then uses the new value. From rest with an
    // acceleration of -10 and dt 0.02, velocity becomes -0.2 and the body moves -0.004. Pending
    // velocity is added whole, while pending acceleration is scaled by dt.
    rb.velocity_ += rb.pendingVelocity_ + (rb.pendingAcceleration_ + (rb.useGravity_ ? gravity_ : glm::vec3(0.0f))) * dt;
    rb.angularVelocity_ += rb.pendingAngularVelocity_ + rb.pendingAngularAcceleration_ * dt;
    // Cleared so that each request acts in one step only.
    rb.pendingVelocity_ = rb.pendingAcceleration_ = glm::vec3(0.0f);
    rb.pendingAngularVelocity_ = rb.pendingAngularAcceleration_ = glm::vec3(0.0f);
    const glm::vec3 v = rb.velocity_, w = rb.angularVelocity_;
    // A motionless body leaves its transform unwritten, so its colliders don't count as moved.
    if (v == glm::vec3(0.0f) && w == glm::vec3(0.0f)) return;
    // The centre of mass travels; the body turns about it.
    Transform& t = rb.transform();
    const glm::vec3 local = rb.customCenterOfMass_ ? rb.centerOfMass_ : collidersCentre(rb);
    const glm::quat q = t.rotation();
    const glm::vec3 com = t.position() + q * local + v * dt;
    glm::quat turned = q;
    const float speed = glm::length(w);
    // The axis must have unit length, hence the division, which the test keeps from being by zero.
    // The turn multiplies from the left because the angular velocity is in world axes, and
    // normalizing stops rounding errors from building up over many steps.
    if (speed > 0.0f) turned = glm::normalize(glm::angleAxis(speed * dt, w / speed) * q);
    // Solves position + turned * local = com, so the centre of mass lands where the velocity took
    // it, whatever the rotation did.
    t.setPositionAndRotation(com - turned * local, turned);
    placeColliders(body);
}

void Physics::pushOut() {
    // False for no body, a freed slot or a kinematic body. Colliders of these are treated as
    // immovable.
    auto dynamic = [this](int32_t slot) { return slot >= 0 && bodies_[slot].rb && !bodies_[slot].rb->isKinematic_; };
    // Clearing one overlap can create another, so up to three rounds are made. What is left after
    // that waits for the next step.
    for (int round = 0; round < 3; ++round) {
        bool moved = false;
        for (size_t slot = 0; slot < bodies_.size(); ++slot) {
            Body& a = bodies_[slot];
            if (!dynamic(int32_t(slot))) continue;
            for (size_t k = 0; k < a.colliders.size(); ++k) {
                const ColliderId ida = a.colliders[k];
                if (world_.desc(ida).isTrigger || is2D(world_.desc(ida).shape)) continue;
                scratch_.clear();
                const phys::Prim& box = world_.prim(ida);
                // Candidates are gathered before anything moves, since moveBody writes to the
                // store that is being walked. Sorting them makes the order of corrections
                // independent of the store's layout.
                world_.forEachInBounds(box.lo, box.hi, [&](ColliderId id) { scratch_.push_back(id); });
                std::sort(scratch_.begin(), scratch_.end());
                for (ColliderId idb : scratch_) {
                    const ColliderDesc& d = world_.desc(idb);
                    // The body test also drops the collider itself, which the bounds search finds
                    // too.
                    if (d.isTrigger || d.body == int32_t(slot)) continue;
                    const bool other = dynamic(d.body);
                    // Two moving bodies meet once, from the lower slot.
                    if (other && d.body < int32_t(slot)) continue;
                    phys::Contact c;
                    if (!phys::contact(world_.prim(ida), world_.prim(idb), c) || c.depth <= kSlop) continue;
                    Rigidbody& ra = *a.rb;
                    if (other) {
                        Body& b = bodies_[d.body];
                        Rigidbody& rb = *b.rb;
                        // The push is shared by inverse mass, so the lighter body moves further.
                        // For masses 1 and 3 and a depth of 0.4, `a` moves 0.3 and `b` moves 0.1.
                        // Masses must be above zero.
                        const float ia = 1.0f / ra.mass_, ib = 1.0f / rb.mass_;
                        moveBody(a, c.normal * (c.depth * ia / (ia + ib)));
                        moveBody(b, -c.normal * (c.depth * ib / (ia + ib)));
                        // The normal points the way `a` is pushed, so a negative value means the
                        // bodies are closing in. The impulse brings exactly that part to zero,
                        // without bounce or friction: for masses 1 and 3 closing at 4, j is 3, `a`
                        // gains 3 and `b` loses 1 along the normal.
                        const float approach = glm::dot(ra.velocity_ - rb.velocity_, c.normal);
                        if (approach < 0.0f) {
                            const float j = -approach / (ia + ib);
                            ra.velocity_ += c.normal * (j * ia);
                            rb.velocity_ -= c.normal * (j * ib);
                        }
                    } else {
                        moveBody(a, c.normal * c.depth);
                        const float into = glm::dot(ra.velocity_, c.normal);
                        // Removes just the part of the velocity that goes into the obstacle, so
                        // the body can still slide along it or move away.
                        if (into < 0.0f) ra.velocity_ -= c.normal * into;
                    }
                    moved = true;
                }
            }
        }
        if (!moved) break;
    }
}

// ---- triggers ----

void Physics::updateTriggers() {
    std::vector<Pair> now;
    for (ColliderId idt : triggers_) {
        const ColliderDesc& dt = world_.desc(idt);
        if (is2D(dt.shape)) continue;
        const phys::Prim& pt = world_.prim(idt);
        world_.forEachInBounds(pt.lo, pt.hi, [&](ColliderId ido) {
            if (ido == idt) return;
            const ColliderDesc& d = world_.desc(ido);
            if (is2D(d.shape)) return;
            // A body on one side, and not one body on both.
            if ((dt.body < 0 && d.body < 0) || dt.body == d.body) return;
            phys::Contact c;
            if (!phys::contact(pt, world_.prim(ido), c)) return;
            // The lower id goes first, so two triggers that find each other, say 3 and 7, both
            // record (3, 7) and the duplicate is dropped below.
            now.push_back({std::min(idt, ido), std::max(idt, ido)});
        });
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    std::vector<Pair> exits, enters;
    // set_difference needs both lists sorted. `now` has just been sorted, and removals from pairs_
    // keep its order. With old pairs (1,2), (1,3) and new pairs (1,3), (2,4), the exit is (1,2)
    // and the enter is (2,4).
    std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(), std::back_inserter(exits));
    std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(), std::back_inserter(enters));
    // Replaced before any hook runs, so a collider removed by a hook is erased from the current
    // list and not from one about to be overwritten.
    pairs_ = std::move(now);
    if (exits.empty() && enters.empty()) return;

    // Hooks may disable or destroy colliders on the way: a pair whose collider left the store
    // since is dropped without a word.
    struct Event {
        Handle<Collider> a, b;
        ColliderId ida, idb;
        bool enter;
    };
    std::vector<Event> events;
    // Both table entries are still set here, because removeCollider deletes the pairs of an id as
    // it clears the entry.
    for (const Pair& p : exits) events.push_back({Handle<Collider>(byId_[p.a]), Handle<Collider>(byId_[p.b]), p.a, p.b, false});
    for (const Pair& p : enters) events.push_back({Handle<Collider>(byId_[p.a]), Handle<Collider>(byId_[p.b]), p.a, p.b, true});
    Scene& scene = Scene::instance();
    auto current = [](const Handle<Collider>& h, ColliderId id) {
        const Collider* c = h.get();
        // The handle shows that the component still exists, and the id that it is still registered
        // as it was when the event was made.
        return c && c->id_ == id;
    };
    for (const Event& e : events) {
        const auto hook = e.enter ? &Component::onTriggerEnter : &Component::onTriggerExit;
        if (!current(e.a, e.ida) || !current(e.b, e.idb)) continue;
        scene.sendToObject(e.a->object(), hook, *e.b);
        // Tested again because the first hook may itself have removed either collider.
        if (!current(e.a, e.ida) || !current(e.b, e.idb)) continue;
        scene.sendToObject(e.b->object(), hook, *e.a);
    }
}

// ---- the step ----

void Physics::step(float dt) {
    // The order matters: bodies are matched before the lists are rebuilt, and integration reads
    // those lists for the centre of mass. Triggers come last, so they see the corrected positions,
    // and their hooks can add or remove components without disturbing the loops over bodies.
    syncAll(true);
    if (bodyListsDirty_) rebuildBodyLists();
    for (Body& b : bodies_)
        if (b.rb && !b.rb->isKinematic_) integrate(b, dt);
    pushOut();
    updateTriggers();
}

} // namespace eng
