#pragma once
// The UI service: it knows the live canvases, graphics and layout controllers, keeps canvases
// over the screen, answers UI raycasts (every hit, topmost first: higher canvas sorting order,
// then later in the hierarchy) and dispatches pointer input to the pointer handlers. In each
// frame, phase 1 lays canvases and dispatches that frame's pointer events, and phase 8 rebuilds
// changed layouts and lays canvases again (cameras may have moved).
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Camera;
class Canvas;
class Graphic;
class LayoutController;
class Object;
class RectTransform;
class Selectable;

struct UiRaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;  // none for an overlay canvas
    int sortingOrder = 0;
    Object& object() const;
};

class Ui : public Subsystem {
public:
    static constexpr int kPointerStepOrder = -100;  // phase 1, after Input
    static constexpr int kLayoutStepOrder = -100;   // phase 8

    static Ui& instance() { return Engine::get<Ui>(); }
    Ui();
    ~Ui() override;

    // Every graphic under the screen point, topmost first.
    std::vector<UiRaycastHit> raycastAll(glm::vec2 screen);
    bool isPointerOverUi(glm::vec2 screen) { return !raycastAll(screen).empty(); }

    // Dispatches one pointer event now (phase 1 does this for injected input).
    void dispatch(const PointerInput& e);
    // A press and release at the centre of the control, dispatched now through the raycast; true
    // when the click reached that control while it was interactable.
    bool click(Selectable& control);
    // Where the centre of a rectangle shows on the screen.
    static glm::vec2 screenCenterOf(const RectTransform& rect);

    void refreshCanvases();
    void rebuildLayouts();

    // Registration by the components themselves.
    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);
    void addGraphic(Graphic& g);
    void removeGraphic(Graphic& g);
    void addLayout(LayoutController& l);
    void removeLayout(LayoutController& l);
    std::vector<LayoutController*> layoutControllers() const;

private:
    struct Press {
        bool held = false;
        Handle<Object> pressObject;  // takes pointer-up
        Handle<Object> clickObject;  // takes the click when released over it again
        Handle<Object> dragObject;   // takes drags
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        Handle<Camera> camera;
    };

    void pointerStep();
    PointerEventData eventData(glm::vec2 position) const;

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Graphic>> graphics_;
    std::vector<Handle<LayoutController>> layouts_;
    Press press_;
    Handle<Object> lastClicked_;
    int pointerStepId_ = 0;
    int layoutStepId_ = 0;
};

} // namespace eng
