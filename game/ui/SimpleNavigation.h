#pragma once
// The one stack of all screens: it knows the screen templates, creates a screen of a requested type
// from the first template that has it, pushes it with a model, pops screens with or without their
// close animation, replaces the top, pops down to a screen type, passes the back key to the top
// screen and tells listeners after every change. Entries are weak: a screen destroyed behind the
// stack's back simply drops out of it.
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tasks/Task.h"
#include "game/core/ElementManager.h"
#include "game/core/SceneSingleton.h"
#include "game/ui/IUIScreen.h"
#include "game/ui/ModelRef.h"
#include "game/ui/UIScreensLibrary.h"

namespace game {

class SimpleNavigation : public SceneSingleton<SimpleNavigation> {
public:
    // Designer data.
    std::vector<eng::Handle<eng::Object>> screens;
    std::vector<UIScreensLibrary> screensLibraries;
    // Parent of all screens (the own object when unset); it must lie at or under this object.
    eng::Handle<eng::Object> content;
    // Template of the scene-root layer, copied under the content at creation.
    eng::Handle<eng::Object> basicLayer;
    // Optional parent of UI effects.
    eng::Handle<eng::Object> effectsHolder;

    template <class V>
    void describe(V& v) {
        v("screens", screens);
        v("screensLibraries", screensLibraries);
        v("content", content);
        v("basicLayer", basicLayer);
        v("effectsHolder", effectsHolder);
    }

    // Raised after every push and every pop.
    eng::Event<> OnChangeLastScreen;
    // Game time of the latest push or pop.
    float LastScreenChangeTime() const { return lastScreenChangeTime; }

    // The screens on the stack that still exist, bottom first.
    std::vector<IUIScreen*> NavigationStack() const;
    IUIScreen* LastScreen() const { return lastScreen.get(); }

    void RegisterScreens(const std::vector<eng::Handle<eng::Object>>& templates);
    eng::Transform& GetEffectParent() const;
    eng::Transform& Content() const;

    // Creates the screen, suspends the old top, shows the new one with the model (not awaited:
    // it runs up to its loading wait) and makes it the top. Empty when no template has the type.
    template <class TScreen, class TModel = typename TScreen::ModelType>
    TScreen* Push(ModelRef<TModel> model);
    // The same from the template of that name only, for a screen whose own type the caller does
    // not know.
    template <class TScreen, class TModel = typename TScreen::ModelType>
    TScreen* PushNamed(std::string_view templateName, ModelRef<TModel> model);

    eng::Task<void> Pop(eng::Handle<IUIScreen> screen, bool animed);
    eng::Task<void> PopLast(bool animed);
    // Pops the given screen (the top when none), then pushes.
    template <class TScreen, class TModel = typename TScreen::ModelType>
    eng::Task<eng::Handle<TScreen>> Replace(ModelRef<TModel> model, eng::Handle<IUIScreen> screen, bool animed);
    // Pops until the top screen is exactly of type T (a subclass does not stop it).
    template <class T>
    eng::Task<void> PopScreensTo(bool anim);
    // The same for a type known only at run time.
    eng::Task<void> PopScreensTo(std::type_index type, bool anim);

    void awake() override;
    void update() override;

protected:
    // From the first template with a T (named templateName when one is given).
    template <class T>
    T* Create(std::string_view templateName = {});

    float lastScreenChangeTime = 0.0f;

private:
    static eng::Task<void> PopRoutine(eng::Handle<SimpleNavigation> self, eng::Handle<IUIScreen> screen, bool animed);
    template <class TScreen, class TModel>
    static eng::Task<eng::Handle<TScreen>> ReplaceRoutine(eng::Handle<SimpleNavigation> self, ModelRef<TModel> model,
                                                          eng::Handle<IUIScreen> screen, bool animed);
    static eng::Task<void> PopToRoutine(eng::Handle<SimpleNavigation> self, std::type_index type, bool anim);

    IUIScreen* Top() const { return TopHandle().get(); }
    eng::Handle<IUIScreen> TopHandle() const;
    void DropDestroyed();
    void Changed();
    // Spawns the screen's show bound to the screen's life.
    static void StartShow(eng::Component& screen, eng::Task<void> show);

    std::vector<eng::Handle<IUIScreen>> navigationStack;
    eng::Handle<IUIScreen> lastScreen;
    std::vector<eng::Handle<eng::Object>> registredScreens;
};

// ---- templates ----

template <class T>
T* SimpleNavigation::Create(std::string_view templateName) {
    for (const auto& h : registredScreens) {
        eng::Object* o = h.get();
        if (!o || (!templateName.empty() && o->name() != templateName)) continue;
        if (T* prefab = o->getComponent<T>()) return &ElementManager::Instance().InstantiateElement(&Content(), *prefab);
    }
    const std::string named = templateName.empty() ? std::string() : " from '" + std::string(templateName) + "'";
    eng::Log::error("Navigation '" + object().name() + "' can't create screen '" + eng::typeInfoOf<T>().name + "'" +
                    named + "!");
    return nullptr;
}

template <class TScreen, class TModel>
TScreen* SimpleNavigation::Push(ModelRef<TModel> model) {
    return PushNamed<TScreen, TModel>({}, std::move(model));
}

template <class TScreen, class TModel>
TScreen* SimpleNavigation::PushNamed(std::string_view templateName, ModelRef<TModel> model) {
    TScreen* screen = Create<TScreen>(templateName);
    if (!screen) return nullptr;
    DropDestroyed();
    if (IUIScreen* last = lastScreen.get()) last->IsLastScreen().SetValue(false);
    navigationStack.emplace_back(*screen);
    StartShow(*screen, screen->Show(std::move(model)));
    lastScreen = eng::Handle<IUIScreen>(*screen);
    Changed();
    return screen;
}

template <class TScreen, class TModel>
eng::Task<eng::Handle<TScreen>> SimpleNavigation::Replace(ModelRef<TModel> model, eng::Handle<IUIScreen> screen,
                                                         bool animed) {
    return ReplaceRoutine<TScreen, TModel>(eng::Handle<SimpleNavigation>(*this), std::move(model), std::move(screen),
                                           animed);
}

template <class TScreen, class TModel>
eng::Task<eng::Handle<TScreen>> SimpleNavigation::ReplaceRoutine(eng::Handle<SimpleNavigation> self,
                                                                ModelRef<TModel> model, eng::Handle<IUIScreen> screen,
                                                                bool animed) {
    if (!self) co_return eng::Handle<TScreen>();
    if (screen) co_await self->Pop(screen, animed);
    else co_await self->PopLast(animed);
    SimpleNavigation* navigation = self.get();
    if (!navigation) co_return eng::Handle<TScreen>();
    TScreen* pushed = navigation->template Push<TScreen, TModel>(std::move(model));
    co_return pushed ? eng::Handle<TScreen>(*pushed) : eng::Handle<TScreen>();
}

template <class T>
eng::Task<void> SimpleNavigation::PopScreensTo(bool anim) {
    return PopScreensTo(std::type_index(typeid(T)), anim);
}

} // namespace game
