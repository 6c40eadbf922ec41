/*
 * Keeps the screen stack as weak handles and ends every completed pop by choosing the new top,
 * marking it as last screen and raising the change event. Pops run as static coroutines that hold
 * handles instead of `this`, because the navigation or the screen may be destroyed while a close
 * animation is awaited. Queries skip dead entries; a pop erases them before it searches the stack.
 */
#include "game/ui/SimpleNavigation.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

ENG_REGISTER_COMPONENT(game::SimpleNavigation);

namespace game {

void SimpleNavigation::awake() {
    SceneSingleton<SimpleNavigation>::awake();
    RegisterScreens(screens);
    for (const UIScreensLibrary& library : screensLibraries) RegisterScreens(library.screens);
    if (!content) content = eng::Handle<eng::Object>(object());
    // Screens left in the scene start hidden; the effects holder must stay on or no effect plays.
    std::vector<eng::Handle<eng::Object>> children;
    // Walks a copy of handles, so hooks run by setActive may change or destroy children without
    // upsetting the loop.
    for (const auto& child : content->children()) children.emplace_back(*child);
    for (const auto& child : children)
        if (child && child != effectsHolder) child->setActive(false);
    // Must follow the hiding loop, which would otherwise switch the new layer off too.
    if (eng::Object* layer = basicLayer.get()) eng::instantiate(*layer, content.get());
}

void SimpleNavigation::update() {
    if (!eng::Input::instance().backKeyDown()) return;
    if (IUIScreen* top = Top()) top->OnAndroidBack();
}

void SimpleNavigation::RegisterScreens(const std::vector<eng::Handle<eng::Object>>& templates) {
    for (const auto& t : templates)
        if (t) registredScreens.push_back(t);
}

eng::Transform& SimpleNavigation::Content() const {
    eng::Object* parent = content.get();
    return parent ? parent->transform() : object().transform();
}

eng::Transform& SimpleNavigation::GetEffectParent() const {
    if (eng::Object* holder = effectsHolder.get()) return holder->transform();
    return Content();
}

std::vector<IUIScreen*> SimpleNavigation::NavigationStack() const {
    std::vector<IUIScreen*> live;
    live.reserve(navigationStack.size());
    for (const auto& h : navigationStack)
        if (IUIScreen* s = h.get()) live.push_back(s);
    return live;
}

// Searches from the top down past destroyed screens and leaves the stack as it is; empty when none
// is alive.
eng::Handle<IUIScreen> SimpleNavigation::TopHandle() const {
    for (auto it = navigationStack.rbegin(); it != navigationStack.rend(); ++it)
        if (*it) return *it;
    return {};
}

void SimpleNavigation::DropDestroyed() {
    std::erase_if(navigationStack, [](const eng::Handle<IUIScreen>& h) { return !h; });
}

void SimpleNavigation::Changed() {
    lastScreenChangeTime = eng::Time::time();
    OnChangeLastScreen.raise();
}

void SimpleNavigation::StartShow(eng::Component& screen, eng::Task<void> show) {
    // The rest of a show only concerns its screen.
    eng::spawn(show, screen.lifeToken());
}

eng::Task<void> SimpleNavigation::Pop(eng::Handle<IUIScreen> screen, bool animed) {
    return PopRoutine(eng::Handle<SimpleNavigation>(*this), std::move(screen), animed);
}

// The top is picked at the call. On an empty stack the handle is empty, so the routine ends
// without a change event.
eng::Task<void> SimpleNavigation::PopLast(bool animed) {
    return PopRoutine(eng::Handle<SimpleNavigation>(*this), TopHandle(), animed);
}

eng::Task<void> SimpleNavigation::PopRoutine(eng::Handle<SimpleNavigation> self, eng::Handle<IUIScreen> screen,
                                             bool animed) {
    SimpleNavigation* navigation = self.get();
    if (!navigation || !screen) co_return;
    navigation->DropDestroyed();
    auto& stack = navigation->navigationStack;
    const auto it = std::find(stack.begin(), stack.end(), screen);
    if (it == stack.end()) co_return;
    // Erased before the wait, so a second pop of the same screen during its close animation finds
    // nothing and returns.
    stack.erase(it);
    screen->OnClose();
    if (animed) co_await screen->CloseAnimation();
    // The screen may have died during the animation, so its handle is read again. This comes
    // before the navigation check, so the screen is removed even if the navigation is gone.
    if (IUIScreen* s = screen.get())
        if (auto* component = dynamic_cast<eng::Component*>(s)) ElementManager::Instance().RemoveElement(*component, false);
    navigation = self.get();
    if (!navigation) co_return;
    // Looked up after the wait, so a screen pushed during the animation counts as the top.
    navigation->lastScreen = navigation->TopHandle();
    if (IUIScreen* top = navigation->lastScreen.get()) top->IsLastScreen().SetValue(true);
    navigation->Changed();
}

eng::Task<void> SimpleNavigation::PopScreensTo(std::type_index type, bool anim) {
    return PopToRoutine(eng::Handle<SimpleNavigation>(*this), type, anim);
}

eng::Task<void> SimpleNavigation::PopToRoutine(eng::Handle<SimpleNavigation> self, std::type_index type, bool anim) {
    // With A, B, C on the stack, bottom first, and type A, this pops C, then B, and stops. If no
    // screen matches, it empties the stack.
    for (;;) {
        SimpleNavigation* navigation = self.get();
        if (!navigation) co_return;
        IUIScreen* top = navigation->Top();
        if (!top) co_return;
        const IUIScreen& shown = *top;
        if (std::type_index(typeid(shown)) == type) co_return;
        co_await navigation->PopLast(anim);
    }
}

} // namespace game
