/*
 * Keeps handle lists of the registered canvases, graphics and layout controllers, and turns
 * pointer events into handler calls. A press raycasts once and stores its targets in press_; moves
 * and the release then go to those stored targets, wherever the pointer is, and the click alone
 * needs a second raycast. Targets are held as handles, so an object destroyed between events is
 * skipped. Two loop steps drive the service each frame, while dispatch and click run the same path
 * at once for direct callers.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {

// Registering the same item twice keeps one entry at its first position, and raycastAll uses that
// order to break ties.
template <class T>
void addUnique(std::vector<Handle<T>>& list, T& item) {
    for (const auto& h : list)
        if (h.get() == &item) return;
    list.emplace_back(item);
}

template <class T>
void removeItem(std::vector<Handle<T>>& list, T& item) {
    // Handles whose target has died are swept out along with the item.
    std::erase_if(list, [&](const Handle<T>& h) { return !h || h.get() == &item; });
}

// Sibling indices from the scene root down: later in this order draws over earlier.
std::vector<size_t> hierarchyPath(const Object& o, const std::vector<Object*>& roots) {
    // Built from the leaf upwards and then reversed. The third child of the first root gives {0,
    // 2}.
    std::vector<size_t> path;
    const Object* node = &o;
    while (const Object* parent = node->parent()) {
        const auto& siblings = parent->children();
        size_t i = 0;
        while (i < siblings.size() && siblings[i].get() != node) ++i;
        path.push_back(i);
        node = parent;
    }
    // An object whose root is not in the list gets roots.size(), which ranks it after every listed
    // root.
    path.push_back(static_cast<size_t>(std::find(roots.begin(), roots.end(), node) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// The first object from `start` upwards with a live component of interface I.
template <class I>
Object* findHandlerObject(Object* start) {
    // The object itself is tried first, so a click on a label inside a button climbs to the button
    // when the label has no handler of its own.
    for (Object* o = start; o; o = o->parent())
        for (Component* c : o->getComponents<Component>())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c)) return o;
    return nullptr;
}

// Calls every live component of interface I on the object, each guarded like a hook.
template <class I, class F>
void execute(Object& o, F&& f) {
    // Targets are collected before the first call because a handler may destroy or disable
    // components. The checks in the second loop then drop those no longer live.
    std::vector<Handle<Component>> targets;
    for (Component* c : o.getComponents<Component>())
        if (dynamic_cast<I*>(c)) targets.emplace_back(c, c->lifeToken());
    for (const auto& h : targets) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Scene::instance().invoke(*c, [&] { f(*dynamic_cast<I*>(c)); });
    }
}

} // namespace

Object& UiRaycastHit::object() const { return graphic->object(); }

Ui::Ui() {
    Loop& loop = Loop::instance();
    // Both steps capture this, so the destructor must remove them by these ids.
    pointerStepId_ = loop.addStep(Phase::Clocks, kPointerStepOrder, [this] { pointerStep(); });
    layoutStepId_ = loop.addStep(Phase::Render, kLayoutStepOrder, [this] {
        rebuildLayouts();
        refreshCanvases();
    });
}

Ui::~Ui() {
    // The loop is looked up with find because it may already be gone at shutdown.
    if (Loop* loop = Engine::find<Loop>()) {
        loop->removeStep(pointerStepId_);
        loop->removeStep(layoutStepId_);
    }
}

void Ui::addCanvas(Canvas& c) { addUnique(canvases_, c); }
void Ui::removeCanvas(Canvas& c) { removeItem(canvases_, c); }
void Ui::addGraphic(Graphic& g) { addUnique(graphics_, g); }
void Ui::removeGraphic(Graphic& g) { removeItem(graphics_, g); }
void Ui::addLayout(LayoutController& l) { addUnique(layouts_, l); }
void Ui::removeLayout(LayoutController& l) { removeItem(layouts_, l); }

std::vector<LayoutController*> Ui::layoutControllers() const {
    std::vector<LayoutController*> out;
    for (const auto& h : layouts_)
        if (LayoutController* l = h.get()) out.push_back(l);
    return out;
}

void Ui::refreshCanvases() {
    // Iterates over a copy, so a canvas registered or removed during a refresh cannot invalidate
    // the loop.
    const auto snapshot = canvases_;
    for (const auto& h : snapshot)
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled()) c->refresh();
}

void Ui::rebuildLayouts() { LayoutRebuilder::rebuildChanged(); }

std::vector<UiRaycastHit> Ui::raycastAll(glm::vec2 screen) {
    refreshCanvases();
    struct Ranked {
        UiRaycastHit hit;
        std::vector<size_t> path;
        size_t order;  // registration, for graphics sharing an object
    };
    // What each canvas allows, worked out once per raycast.
    struct CanvasInfo {
        Canvas* canvas;
        bool hittable;
        Camera* camera;
    };
    std::vector<CanvasInfo> canvases;
    // The returned reference points into the canvases vector and holds only until the next call,
    // which may grow it. The loop below finishes with one before asking for another.
    const auto infoOf = [&](Canvas* canvas) -> const CanvasInfo& {
        for (const CanvasInfo& i : canvases)
            if (i.canvas == canvas) return i;
        const auto* raycaster = canvas->getComponent<GraphicRaycaster>();
        // A canvas without a live raycaster is cached as not hittable, so its other graphics are
        // turned down without another component lookup.
        const bool hittable = canvas->isActiveAndEnabled() && canvas->isShown() && raycaster &&
                              raycaster->isActiveAndEnabled();
        canvases.push_back(CanvasInfo{canvas, hittable, hittable ? canvas->eventCamera() : nullptr});
        return canvases.back();
    };
    std::vector<Ranked> ranked;
    std::vector<Object*> roots;
    for (const auto& h : graphics_) {
        Graphic* g = h.get();
        if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
        Canvas* canvas = g->canvas();
        if (!canvas) continue;
        const CanvasInfo& info = infoOf(canvas);
        if (!info.hittable || !g->raycast(screen, info.camera)) continue;
        if (!CanvasGroup::allowsRaycasts(g->object())) continue;
        // Fetched at the first hit and reused, so a raycast that hits nothing never asks for the
        // roots.
        if (roots.empty()) roots = Scene::instance().rootObjects();
        ranked.push_back(Ranked{UiRaycastHit{g, canvas, info.camera, canvas->sortingOrder},
                                hierarchyPath(g->object(), roots), ranked.size()});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
        // Paths compare element by element: {0, 2} beats {0, 1, 5}, and a child {0, 1, 0} beats
        // its parent {0, 1} because the longer path is greater when the shorter is its prefix.
        if (a.path != b.path) return a.path > b.path;
        return a.order < b.order;
    });
    std::vector<UiRaycastHit> out;
    out.reserve(ranked.size());
    for (auto& r : ranked) out.push_back(r.hit);
    return out;
}

PointerEventData Ui::eventData(glm::vec2 position) const {
    PointerEventData d;
    d.position = position;
    // Measured from the last position stored in press_, so callers must build the event before
    // they update or reset press_.
    d.delta = position - press_.lastPosition;
    d.pressPosition = press_.pressPosition;
    d.pressEventCamera = press_.camera.get();
    d.pointerPress = press_.pressObject;
    d.pointerDrag = press_.dragObject;
    return d;
}

void Ui::dispatch(const PointerInput& e) {
    switch (e.phase) {
    case PointerPhase::Down: {
        // A second press while one is held is ignored, so the first keeps its targets until
        // release.
        if (press_.held) return;
        press_ = Press{};
        press_.held = true;
        press_.pressPosition = press_.lastPosition = e.position;
        const auto hits = raycastAll(e.position);
        // A press over nothing stays held without targets, so later moves call no handler and the
        // release just ends it.
        if (hits.empty()) return;
        Object* top = &hits.front().object();
        press_.camera = Handle<Camera>(hits.front().camera);
        Object* down = findHandlerObject<PointerDownHandler>(top);
        Object* click = findHandlerObject<PointerClickHandler>(top);
        Object* drag = findHandlerObject<DragHandler>(top);
        // Without a pointer-down handler the click object stands in as the pressed object, and it
        // is then also the one offered the pointer-up.
        press_.pressObject = Handle<Object>(down ? down : click);
        press_.clickObject = Handle<Object>(click);
        press_.dragObject = Handle<Object>(drag);
        if (down) {
            const PointerEventData d = eventData(e.position);
            execute<PointerDownHandler>(*down, [&](PointerDownHandler& h) { h.onPointerDown(d); });
        }
        return;
    }
    case PointerPhase::Move: {
        if (!press_.held || e.position == press_.lastPosition) return;
        // Built before lastPosition moves on: from (10, 10) to (13, 10) the delta is (3, 0).
        const PointerEventData d = eventData(e.position);
        press_.lastPosition = e.position;
        if (Object* drag = press_.dragObject.get())
            execute<DragHandler>(*drag, [&](DragHandler& h) { h.onDrag(d); });
        return;
    }
    case PointerPhase::Up: {
        if (!press_.held) return;
        // The press is copied and press_ cleared before any handler runs, so a handler that
        // dispatches a new press finds the pointer free and the rest of this release still has its
        // targets.
        const Press press = press_;
        const PointerEventData d = eventData(e.position);
        press_ = Press{};
        if (Object* up = press.pressObject.get())
            execute<PointerUpHandler>(*up, [&](PointerUpHandler& h) { h.onPointerUp(d); });
        Object* click = press.clickObject.get();
        if (!click) return;
        // Raycast after the pointer-up handlers, so whatever they moved, hid or destroyed counts.
        // The release may land on a different graphic, as long as the climb from it reaches the
        // same click object.
        const auto hits = raycastAll(e.position);
        if (hits.empty() || findHandlerObject<PointerClickHandler>(&hits.front().object()) != click) return;
        lastClicked_ = Handle<Object>(click);
        execute<PointerClickHandler>(*click, [&](PointerClickHandler& h) { h.onPointerClick(d); });
        return;
    }
    }
}

glm::vec2 Ui::screenCenterOf(const RectTransform& rect) {
    rect.updatePlacement();
    const glm::vec3 world = rect.transform().transformPoint(glm::vec3(rect.rect().center(), 0.0f));
    // With no canvas above, the world x and y are taken as screen pixels.
    const Canvas* canvas = rect.object().getComponentInParent<Canvas>();
    return RectTransformUtility::worldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, world);
}

bool Ui::click(Selectable& control) {
    const RectTransform* rect = control.getComponent<RectTransform>();
    if (!rect) return false;
    refreshCanvases();
    const glm::vec2 at = screenCenterOf(*rect);
    // Read before the dispatch, since the click's own handler may disable the control.
    const bool interactable = control.isInteractable();
    // Cleared so that an earlier click on the same control cannot count as this one.
    lastClicked_ = Handle<Object>();
    dispatch(PointerInput{PointerPhase::Down, at});
    dispatch(PointerInput{PointerPhase::Up, at});
    return interactable && lastClicked_.get() == &control.object();
}

void Ui::pointerStep() {
    refreshCanvases();
    const Input* input = Engine::find<Input>();
    if (!input) return;
    // Copied so that handlers adding input during the dispatch cannot disturb the loop.
    const std::vector<PointerInput> events = input->pointerEvents();
    for (const PointerInput& e : events) dispatch(e);
}

} // namespace eng
