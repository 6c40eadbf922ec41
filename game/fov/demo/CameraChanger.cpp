/*
 * Shows one example at a time by enabling its camera and mover and the cones of its guards. A
 * routine begun in start hides every example and shows the first; from then on key presses lead
 * through TurnOnExample, which hides the current example before showing the next. Both directions
 * end in SwitchExample.
 */
#include "game/fov/demo/CameraChanger.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/demo/CameraMover.h"

namespace game {

namespace {
// Every example off and the first on, once the scene's other objects have had their first frame.
eng::Task<void> ShowFirstExample(eng::Handle<CameraChanger> self) {
    co_await eng::nextFrame();
    // The component may have been destroyed during the wait, so the handle is resolved again
    // before use.
    CameraChanger* changer = self.get();
    if (!changer) co_return;
    for (int i = 0; i < static_cast<int>(changer->examples.size()); ++i) changer->TurnOffExample(i);
    changer->TurnOnExample(0);
}

constexpr eng::KeyCode kExampleKeys[] = {eng::KeyCode::Alpha1, eng::KeyCode::Alpha2, eng::KeyCode::Alpha3,
                                         eng::KeyCode::Alpha4, eng::KeyCode::Alpha5, eng::KeyCode::Alpha6,
                                         eng::KeyCode::Alpha7, eng::KeyCode::Alpha8, eng::KeyCode::Alpha9,
                                         eng::KeyCode::Alpha0};
} // namespace

void CameraChanger::start() { eng::startRoutine(*this, ShowFirstExample(eng::Handle<CameraChanger>(*this))); }

void CameraChanger::update() {
    const eng::Input& in = eng::Input::instance();
    for (int i = 0; i < 10; ++i)
        if (in.getKeyDown(kExampleKeys[i])) TurnOnExample(i);
}

void CameraChanger::TurnOnExample(int n) {
    // Repeated picks and keys beyond the last example stop here, leaving the current one on
    // screen.
    if (!IsValid(n) || n == currentExample) return;
    // On the first call currentExample is -1, which TurnOffExample ignores.
    TurnOffExample(currentExample);
    currentExample = n;
    SwitchExample(n, true);
    if (eng::Text* label = textObj.get()) label->text = eng::format("Example #{0}", n + 1);
}

void CameraChanger::TurnOffExample(int n) {
    if (IsValid(n)) SwitchExample(n, false);
}

void CameraChanger::SwitchExample(int n, bool on) {
    const ExampleObjects& example = examples[static_cast<size_t>(n)];
    if (eng::Camera* camera = example.ExampleCamera()) {
        camera->setEnabled(on);
        if (CameraMover* mover = camera->getComponent<CameraMover>()) mover->setEnabled(on);
    }
    // Empty handles and guards without a generator are skipped. The high priority flag keeps a
    // hidden cone off even if something else asks for it at low priority.
    for (const auto& policeman : example.Policemen()) {
        eng::Object* o = policeman.get();
        MainFOVGeneratorBase* gen = o ? o->getComponentInChildren<MainFOVGeneratorBase>(true) : nullptr;
        if (!gen) continue;
        if (on)
            gen->EnableDisplay(true);
        else
            gen->DisableDisplay(true);
    }
}

} // namespace game
