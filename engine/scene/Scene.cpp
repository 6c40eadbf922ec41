/*
 * Owns the object trees and drives component lifecycles: a component is attached, awakened and
 * enabled, then started at the next hook pass. Loop steps run the physics, frame and late hooks
 * and the destroy pass. Hooks may create or destroy during a walk, so new tickers wait in
 * tickAdds_, dead ones are first only flagged, and memory is freed later by collectGarbage. Copies
 * get their structure, fields and pose before any of their hooks run.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/ExceptionText.h"

namespace eng {

namespace {

// Parents come before their children; callers that compute activeInHierarchy_ rely on it, since
// each node reads its parent's already updated flag.
void preorder(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (const auto& child : o.children()) preorder(*child, out);
}

} // namespace

namespace detail {
size_t componentIndex(const Component& c) {
    const Object& o = c.object();
    for (size_t i = 0; i < o.componentCount(); ++i)
        if (&o.component(i) == &c) return i;
    return 0;
}
} // namespace detail

Scene::Scene() {
    Loop& loop = Loop::instance();
    steps_.push_back(loop.addStep(Phase::Physics, kHookStepOrder, [this] { runHooks(Phase::Physics); }));
    steps_.push_back(loop.addStep(Phase::Frame, kHookStepOrder, [this] { runHooks(Phase::Frame); }));
    steps_.push_back(loop.addStep(Phase::Late, kHookStepOrder, [this] { runHooks(Phase::Late); }));
    steps_.push_back(loop.addStep(Phase::Destroy, kDestroyStepOrder, [this] { destroyPass(); }));
    // Handles are gathered first because a hook may destroy components or change the lists.
    // tickAdds_ is included for components awakened during a walk and not merged yet. The
    // listeners capture this lambda by value, as the local one ends with the constructor.
    auto broadcast = [this](auto&& hook) {
        std::vector<Handle<Component>> live;
        for (auto* list : {&ticking_, &tickAdds_})
            for (Component* c : *list)
                if (!c->dead_ && c->live_) live.emplace_back(c, c->lifeToken());
        for (const auto& h : live)
            if (Component* c = h.get(); c && c->live_) invoke(*c, [&] { hook(*c); });
    };
    listeners_.push_back(loop.addPauseListener(
        [broadcast](bool paused) { broadcast([paused](Component& c) { c.onApplicationPause(paused); }); }));
    listeners_.push_back(loop.addQuitListener([broadcast] { broadcast([](Component& c) { c.onApplicationQuit(); }); }));
}

Scene::~Scene() {
    // The steps and listeners capture this, so they must go before the scene does.
    if (Loop* loop = Engine::find<Loop>()) {
        for (int id : steps_) loop->removeStep(id);
        for (int id : listeners_) loop->removeListener(id);
    }
    // Tear down without hooks; tokens expire first so handles read none in any destructor.
    for (auto& o : roots_) markDead(*o);
    for (auto& o : templates_) markDead(*o);
    objects_.clear();
    components_.clear();
    ticking_.clear();
    tickAdds_.clear();
    pendingStart_.clear();
    destroyQueue_.clear();
    // Moved into locals so that destructors touching the scene find its lists empty instead of
    // half destroyed.
    auto roots = std::move(roots_);
    auto templates = std::move(templates_);
    auto deadObjects = std::move(deadObjects_);
    auto deadComponents = std::move(deadComponents_);
}

// ---- creation ----

Object& Scene::createObject(std::string name) {
    // The Object constructor is private and Scene is a friend, so make_unique could not call it.
    return adoptRoot(std::unique_ptr<Object>(new Object(std::move(name))), false);
}

Object& Scene::createTemplate(std::string name) {
    return adoptRoot(std::unique_ptr<Object>(new Object(std::move(name))), true);
}

Object& Scene::adoptRoot(std::unique_ptr<Object> o, bool asTemplate) {
    Object& ref = *o;
    ref.seq_ = nextSeq_++;
    ref.template_ = asTemplate;
    ref.activeInHierarchy_ = ref.activeSelf_;
    (asTemplate ? templates_ : roots_).push_back(std::move(o));
    // Templates stay out of objects_, which keeps them out of the tag lookups.
    if (!asTemplate) objects_.push_back(&ref);
    return ref;
}

void Scene::attach(Object& o, Component& c) {
    // Objects and components draw on one counter, so seq_ gives a creation order across both.
    c.seq_ = nextSeq_++;
    // A template's components are never listed or awakened; they serve as a source for copies.
    if (o.template_) return;
    components_.push_back(&c);
    if (!loading_) awaken(c);
}

// ---- lifecycle ----

void Scene::awaken(Component& c) {
    // Repeated calls are harmless: a component awakens once, and one on an inactive object is left
    // until hierarchyChanged tries again.
    if (c.awoken_ || c.dead_ || c.destroying_ || !ticks(*c.object_)) return;
    c.awoken_ = true;
    // Inserting into ticking_ during a walk would shift entries under the running index, so the
    // component waits for mergeTickAdds.
    if (walking_ > 0) {
        tickAdds_.push_back(&c);
    } else {
        ticking_.insert(std::upper_bound(ticking_.begin(), ticking_.end(), &c, hookBefore), &c);
    }
    pendingStart_.push_back(&c);
    invoke(c, [&c] { c.awake(); });
    // Reads the flags afresh, so a component that awake disabled or destroyed gets no onEnable.
    refreshEnabled(c);
}

void Scene::refreshEnabled(Component& c) {
    // Hooks fire only when the wanted state differs from live_. live_ is set before the hook, so a
    // nested call, such as onEnable disabling its own component, sees the new state and fires the
    // opposite hook.
    const bool want = c.awoken_ && !c.dead_ && !c.destroying_ && c.enabled_ && ticks(*c.object_);
    if (want == c.live_) return;
    c.live_ = want;
    if (want) {
        // A new token for each enabling: work tied to an earlier one stays stopped after the
        // component is enabled again.
        c.active_ = std::make_shared<char>();
        invoke(c, [&c] { c.onEnable(); });
    } else {
        // Expires before onDisable, so the hook can no longer obtain a valid active token.
        c.active_.reset();
        invoke(c, [&c] { c.onDisable(); });
    }
}

void Scene::hierarchyChanged(Object& o) {
    std::vector<Object*> tree;
    preorder(o, tree);
    for (Object* node : tree) {
        const bool parentActive = node->parent_ ? node->parent_->activeInHierarchy_ : true;
        node->activeInHierarchy_ = parentActive && node->activeSelf_;
    }
    // Flags are kept right for templates too, but they get no hooks. During a load, load() awakens
    // the new components once building is done.
    if (o.template_ || loading_) return;
    // Handles, because one component's hook may destroy others further down the list.
    std::vector<Handle<Component>> affected;
    for (Object* node : tree)
        for (const auto& c : node->components_) affected.emplace_back(c.get(), c->lifeToken());
    for (const auto& h : affected) {
        Component* c = h.get();
        if (!c) continue;
        // An object that was inactive since creation has components that never awoke; its first
        // activation does it here.
        if (!c->awoken_)
            awaken(*c);
        else
            refreshEnabled(*c);
    }
}

void Scene::setParent(Object& o, Object* parent, bool keepWorld) {
    if (o.dead_ || parent == o.parent_) return;
    // Either case would make a cycle, and the tree would then own itself.
    if (parent && (parent == &o || parent->isChildOf(o))) {
        Log::error("Cannot put '" + o.name_ + "' under itself or one of its children");
        return;
    }
    // Live and template trees never mix, as template_ is the same throughout a tree.
    if (parent && (parent->dead_ || parent->template_ != o.template_)) {
        Log::error("Cannot put '" + o.name_ + "' under '" + parent->name_ + "'");
        return;
    }
    Transform& t = o.transform_;
    // The world pose depends on the old parent, so it is read before detaching.
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const glm::vec3 scale = t.lossyScale();

    std::unique_ptr<Object> owned = detach(o);
    o.parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        (o.template_ ? templates_ : roots_).push_back(std::move(owned));
    t.invalidate();
    if (keepWorld) {
        t.setPosition(position);
        t.setRotation(rotation);
        glm::vec3 local = scale;
        if (parent) {
            const glm::vec3 parentScale = parent->transform_.lossyScale();
            // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
            // scale is zero the world value is kept, which avoids dividing by zero.
            for (int i = 0; i < 3; ++i)
                if (parentScale[i] != 0.0f) local[i] = scale[i] / parentScale[i];
        }
        t.setLocalScale(local);
    }
    hierarchyChanged(o);
}

std::unique_ptr<Object> Scene::detach(Object& o) {
    // Takes the object out of whichever list owns it and hands ownership to the caller. The result
    // is null when that list no longer holds it, as for children that destroyChildrenImmediate has
    // taken out.
    auto& list = o.parent_ ? o.parent_->children_ : (o.template_ ? templates_ : roots_);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &o) {
            std::unique_ptr<Object> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

// ---- hook passes ----

void Scene::runPendingStarts() {
    // Raised so that components awakened by a start go to tickAdds_.
    ++walking_;
    std::sort(pendingStart_.begin(), pendingStart_.end(), hookBefore);  // seq makes the order total
    // Starts that create components append to the list; those start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        if (c->dead_) {
            // Entries are nulled, not erased, to keep indices steady while the list may grow.
            // Components that are not live stay listed and start once enabled.
            pendingStart_[i] = nullptr;
        } else if (c->live_ && !c->started_) {
            // Set before the call, so start cannot run twice even if the hook throws.
            c->started_ = true;
            pendingStart_[i] = nullptr;
            invoke(*c, [c] { c->start(); });
        }
    }
    std::erase(pendingStart_, nullptr);
    --walking_;
    // Those woken by a start tick in the phase that follows.
    mergeTickAdds();
}

void Scene::runHooks(Phase phase) {
    // Starts come before every phase, so a component has started before its first tick of any
    // kind.
    runPendingStarts();
    ++walking_;
    // ticking_ neither grows nor shrinks while walking_ is raised, so the count holds for the
    // whole loop.
    const size_t n = ticking_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = ticking_[i];
        // Checked at each turn, since an earlier hook in this walk may have disabled or destroyed
        // the component.
        if (c->dead_ || !c->live_ || !c->started_) continue;
        switch (phase) {
        case Phase::Physics: invoke(*c, [c] { c->fixedUpdate(); }); break;
        case Phase::Frame: invoke(*c, [c] { c->update(); }); break;
        case Phase::Late: invoke(*c, [c] { c->lateUpdate(); }); break;
        default: break;
        }
    }
    --walking_;
    mergeTickAdds();
}

void Scene::mergeTickAdds() {
    // While a walk is still running the additions keep waiting.
    if (walking_ > 0 || tickAdds_.empty()) return;
    auto adds = std::move(tickAdds_);
    tickAdds_.clear();
    for (Component* c : adds)
        if (!c->dead_) ticking_.insert(std::upper_bound(ticking_.begin(), ticking_.end(), c, hookBefore), c);
}

void Scene::logHookError(const std::exception_ptr& error) { Log::error(describeException(error)); }

// ---- destruction ----

void Scene::destroy(Object& o, float seconds) {
    if (o.dead_) return;
    // Only queued: the object lives on until a destroy pass finds the delay elapsed. The token
    // lets the pass skip an entry whose target was destroyed earlier by another route.
    destroyQueue_.push_back({o.life_, &o, nullptr, Time::time(), seconds});
}

void Scene::destroy(Component& c, float seconds) {
    if (c.dead_) return;
    destroyQueue_.push_back({c.life_, nullptr, &c, Time::time(), seconds});
}

void Scene::destroyImmediate(Object& o) {
    destroyNow(o);
    // Hooks have run and handles read none by now, but inside a hook or a loop phase the memory
    // stays until a later collection, so callers up the stack keep valid pointers.
    if (safeToFree()) collectGarbage();
}

void Scene::destroyImmediate(Component& c) {
    destroyNow(c);
    if (safeToFree()) collectGarbage();
}

void Scene::destroyChildrenImmediate(Object& o) {
    if (o.dead_) return;
    // Taken out whole: each child's detach then finds nothing to shift. Children that the hooks
    // add meanwhile stay.
    std::vector<std::unique_ptr<Object>> doomed = std::move(o.children_);
    o.children_.clear();
    for (const auto& child : doomed) destroyNow(*child);
    // destroyNow found no list to detach these from, so their ownership passes on here.
    for (auto& child : doomed) deadObjects_.push_back(std::move(child));
    if (safeToFree()) collectGarbage();
}

void Scene::destroyPass() {
    // Keeps a destroyImmediate made by a hook from freeing memory in the middle of the pass.
    inDestroyPass_ = true;
    const float now = Time::time();
    // Destroys requested by the hooks of this pass are carried out in it too.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // A copy, because hooks may append to the queue and move its storage.
        const PendingDestroy d = destroyQueue_[i];
        if (d.token.expired()) continue;
        // Queued at time 10 with a delay of 2, an entry is passed over at 11.5 and carried out at
        // 12. Zero or negative delays are due at once.
        if (d.delay > 0.0f && !(now - d.start >= d.delay)) continue;
        // Marks the entry as handled for the erase below.
        destroyQueue_[i].token.reset();
        if (d.object)
            destroyNow(*d.object);
        else
            destroyNow(*d.component);
    }
    std::erase_if(destroyQueue_, [](const PendingDestroy& d) { return d.token.expired(); });
    inDestroyPass_ = false;
    // Tested without the phase check of safeToFree(), since this pass is itself a loop step.
    if (hookDepth_ == 0 && walking_ == 0) collectGarbage();
}

void Scene::destroyNow(Object& o) {
    // destroying_ stops a hook from starting the same destruction again.
    if (o.dead_ || o.destroying_) return;
    std::vector<Object*> tree;
    preorder(o, tree);
    // The whole tree is flagged before any hook runs, so refreshEnabled wants every component off
    // and none can be enabled again.
    for (Object* node : tree) {
        node->destroying_ = true;
        for (const auto& c : node->components_) c->destroying_ = true;
    }
    // Handles stay valid through both rounds of hooks.
    for (int round = 0; round < 2; ++round) {
        // Round 0 disables the whole tree and round 1 calls onDestroy, so each onDestroy comes
        // after the onDisable calls. Components that never awoke get no onDestroy.
        for (Object* node : tree) {
            std::vector<Component*> comps;
            // Copied out because hooks may add or remove components of this node.
            for (const auto& c : node->components_) comps.push_back(c.get());
            for (Component* c : comps) {
                if (c->dead_) continue;
                if (round == 0)
                    refreshEnabled(*c);
                else if (c->awoken_)
                    invoke(*c, [c] { c->onDestroy(); });
            }
        }
    }
    std::unique_ptr<Object> owned = detach(o);
    markDead(o);
    // Parked, not freed: ticking_ and the other lists still hold raw pointers into this tree.
    if (owned) deadObjects_.push_back(std::move(owned));
}

void Scene::destroyNow(Component& c) {
    if (c.dead_ || c.destroying_) return;
    c.destroying_ = true;
    // With destroying_ set this can only disable, so onDisable comes before onDestroy.
    refreshEnabled(c);
    if (c.awoken_) invoke(c, [&c] { c.onDestroy(); });
    unlist(c);
    auto& list = c.object_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Scene::unlist(Component& c) {
    // Flags the component and expires its tokens. Its raw pointers stay in the scene's lists until
    // collectGarbage, so running walks keep their indices.
    c.dead_ = true;
    c.live_ = false;
    c.life_.reset();
    c.active_.reset();
}

void Scene::markDead(Object& o) {
    o.dead_ = true;
    o.life_.reset();
    for (const auto& c : o.components_) unlist(*c);
    for (const auto& child : o.children_) markDead(*child);
}

bool Scene::safeToFree() const {
    // Freeing waits until no hook, walk or destroy pass further up the stack can still hold a raw
    // pointer.
    return hookDepth_ == 0 && walking_ == 0 && !inDestroyPass_ && Loop::instance().currentPhase() == 0;
}

void Scene::collectGarbage() {
    // The lists are purged while the dead are still in memory, because the test reads their dead_
    // flag.
    std::erase_if(objects_, [](Object* o) { return o->dead_; });
    std::erase_if(components_, [](Component* c) { return c->dead_; });
    std::erase_if(ticking_, [](Component* c) { return c->dead_; });
    std::erase_if(tickAdds_, [](Component* c) { return c->dead_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->dead_; });
    // Destructors run after the lists are clean; they may touch the scene.
    auto objects = std::move(deadObjects_);
    auto comps = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
}

// ---- templates and copies ----

Object& Scene::instantiate(const Object& original, Object* parent) {
    // Without a pose the copy keeps the original's local position, rotation and scale under its
    // new parent.
    return cloneTree(original, parent, nullptr, nullptr);
}

Object& Scene::instantiate(const Object& original, glm::vec3 position, glm::quat rotation, Object* parent) {
    return cloneTree(original, parent, &position, &rotation);
}

// Builds the structure and records where each source went in map and pairs. Described fields wait
// until the whole tree exists, as a handle may lead to a node copied later.
std::unique_ptr<Object> Scene::copyNode(const Object& from, CloneMap& map,
                                        std::vector<std::pair<const Component*, Component*>>& pairs) {
    std::unique_ptr<Object> o(new Object(from.name_));
    o->tag_ = from.tag_;
    o->layer_ = from.layer_;
    o->activeSelf_ = from.activeSelf_;
    o->seq_ = nextSeq_++;
    o->transform_.localPosition_ = from.transform_.localPosition_;
    o->transform_.localRotation_ = from.transform_.localRotation_;
    o->transform_.localScale_ = from.transform_.localScale_;
    map.add(from.life_, {o.get(), nullptr});
    for (const auto& c : from.components_) {
        std::unique_ptr<Component> copy = c->type_->create();
        copy->object_ = o.get();
        copy->type_ = c->type_;
        // The enabled flag carries over, but awoken_, started_ and live_ keep their defaults, so
        // the copy goes through its own lifecycle.
        copy->enabled_ = c->enabled_;
        copy->seq_ = nextSeq_++;
        map.add(c->life_, {nullptr, copy.get()});
        pairs.emplace_back(c.get(), copy.get());
        o->components_.push_back(std::move(copy));
    }
    for (const auto& child : from.children_) {
        std::unique_ptr<Object> c = copyNode(*child, map, pairs);
        c->parent_ = o.get();
        o->children_.push_back(std::move(c));
    }
    return o;
}

Object& Scene::cloneTree(const Object& original, Object* parent, const glm::vec3* position,
                         const glm::quat* rotation) {
    if (parent && parent->dead_) parent = nullptr;
    // The new parent decides, not the original: a template instantiated without a parent becomes a
    // live object.
    const bool asTemplate = parent && parent->template_;
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::unique_ptr<Object> root = copyNode(original, map, pairs);
    root->name_ += "(Clone)";
    // map is complete now, so handles into the original tree turn to the copy while those leading
    // outside it stay as they are.
    for (const auto& [from, to] : pairs) from->type_->copyFields(*from, *to, map);

    Object& ref = *root;
    ref.parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(root));
    else
        roots_.push_back(std::move(root));
    std::vector<Object*> tree;
    preorder(ref, tree);
    for (Object* node : tree) {
        node->template_ = asTemplate;
        const bool parentActive = node->parent_ ? node->parent_->activeInHierarchy_ : true;
        node->activeInHierarchy_ = parentActive && node->activeSelf_;
        if (!asTemplate) objects_.push_back(node);
    }
    // The pose is set in world space, after parenting and before the hooks, so awake already finds
    // the object in place.
    if (position) ref.transform_.setPosition(*position);
    if (rotation) ref.transform_.setRotation(*rotation);
    if (asTemplate) return ref;

    std::vector<Handle<Component>> copies;
    for (const auto& [from, to] : pairs) {
        components_.push_back(to);
        copies.emplace_back(to, to->lifeToken());
    }
    // Every copy gets onAfterClone before the first awake, unless a hook destroys it sooner.
    for (const auto& h : copies)
        if (Component* c = h.get()) invoke(*c, [c] { c->onAfterClone(); });
    // Copies made during a load are awakened by load() together with the rest.
    if (!loading_)
        for (const auto& h : copies)
            if (Component* c = h.get()) awaken(*c);
    return ref;
}

void Scene::load(const std::function<void()>& build) {
    // A nested load only builds; the outermost one awakens everything at its end.
    if (loading_) {
        build();
        return;
    }
    struct Guard {
        bool& flag;
        // Clears the flag even when build throws. The block closes before the awakening below, so
        // components that awake hooks create are awakened at once.
        ~Guard() { flag = false; }
    };
    {
        loading_ = true;
        Guard guard{loading_};
        build();
    }
    // A list of handles, since awake may add to components_ or destroy components still to come.
    std::vector<Handle<Component>> all;
    for (Component* c : components_)
        if (!c->dead_ && !c->awoken_) all.emplace_back(c, c->lifeToken());
    for (const auto& h : all)
        if (Component* c = h.get()) awaken(*c);
}

// ---- lookups ----

Object* Scene::findWithTag(std::string_view tag) const {
    // objects_ keeps the order of addition, so the earliest match wins; inactive objects are
    // passed over.
    for (Object* o : objects_)
        if (!o->dead_ && o->activeInHierarchy_ && o->tag_ == tag) return o;
    return nullptr;
}

Object* Scene::findLastWithTag(std::string_view tag) const {
    // Walks from the end, so the most recently added match wins.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if (!(*it)->dead_ && (*it)->activeInHierarchy_ && (*it)->tag_ == tag) return *it;
    return nullptr;
}

std::vector<Object*> Scene::findObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* o : objects_)
        if (!o->dead_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
    return out;
}

std::vector<Object*> Scene::rootObjects() const {
    std::vector<Object*> out;
    // Order follows roots_, where an object re-parented to the top level goes last.
    for (const auto& o : roots_)
        if (!o->dead_) out.push_back(o.get());
    return out;
}

} // namespace eng
