#pragma once
// A navigation stack with screen templates built in code, for the UI framework tests: screens
// record their hooks, and their animator runs a controller whose "Close" clip reports its end
// after 0.25 s.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/SimpleNavigation.h"
#include "support/EngineTest.h"

namespace uiframetest {

struct Card {
    std::string title;
};

// Hook calls of every screen, in order: "<object name>:<hook>".
using Journal = std::shared_ptr<std::vector<std::string>>;

template <class Base>
class Recording : public Base {
public:
    Journal journal;
    int refreshes = 0;

    template <class V>
    void describe(V& v) {
        Base::describe(v);
        v("journal", journal);
    }
    void note(const std::string& hook) {
        if (journal) journal->push_back(this->object().name() + ":" + hook);
    }

protected:
    void Refresh() override {
        ++refreshes;
        Base::Refresh();
    }
    void OnResume() override {
        note("resume");
        Base::OnResume();
    }
    void OnSuspend() override {
        note("suspend");
        Base::OnSuspend();
    }
};

class CardScreen : public Recording<game::BasicScreen<Card>> {};
class CoverScreen : public Recording<game::BasicScreen<Card>> {};
// Of a subclass of CardScreen: popping down to CardScreen does not stop at it.
class CardScreenChild : public CardScreen {};
class InstantScreen : public Recording<game::BasicScreen<Card>> {
protected:
    float AppearAnimationLen() const override { return 0.0f; }
};
// A screen that is not a basic screen.
class PlainScreen : public game::UIScreen<Card> {
protected:
    void Refresh() override {}
};

inline const char* kScreenController = R"({"controllers": [
  {"name": "TestScreen",
   "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
   "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Opening", "length": 0.3}, {"name": "Close"}],
               "anyState": [{"to": "Opening", "conditions": [{"parameter": "Open"}]},
                            {"to": "Close", "conditions": [{"parameter": "Close"}]}]}]},
  {"name": "SilentClose",
   "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
   "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Fade", "length": 0.5}],
               "anyState": [{"to": "Fade", "conditions": [{"parameter": "Close"}]}]}]}
]})";

class NavFixture : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::AnimationLibrary::instance().loadControllers(nlohmann::json::parse(kScreenController), "test");
    }

    struct Parts {
        bool canvas = true;
        bool raycaster = true;
    };

    // A screen template: a full-screen canvas with a raycaster, an animator and the screen
    // component T. The controller "" gives no animator, "-" an animator without a controller.
    template <class T>
    T& screenTemplate(const std::string& name, bool cover = false, const std::string& controller = "TestScreen",
                      Parts parts = {}) {
        eng::Object& o = eng::Scene::instance().createTemplate(name);
        auto& rect = o.addComponent<eng::RectTransform>();
        rect.setAnchors({0, 0}, {1, 1});
        rect.setSizeDelta({0, 0});
        if (parts.canvas) o.addComponent<eng::Canvas>();
        if (parts.raycaster) o.addComponent<eng::GraphicRaycaster>();
        if (controller == "-") o.addComponent<eng::Animator>();
        else if (!controller.empty())
            o.addComponent<eng::Animator>().setController(eng::AnimationLibrary::instance().controller(controller));
        T& screen = o.addComponent<T>();
        if constexpr (requires { screen._coverScreenUnder; }) screen._coverScreenUnder = cover;
        if constexpr (requires { screen.journal; }) screen.journal = journal;
        return screen;
    }

    // The navigation with the templates given, under a root canvas; its content is a child.
    game::SimpleNavigation& makeNavigation(const std::vector<eng::Object*>& templates, bool rootCanvas = true) {
        game::SimpleNavigation* nav = nullptr;
        eng::Scene::instance().load([&] {
            eng::Object& root = eng::createObject("Navigation");
            if (rootCanvas) {
                root.addComponent<eng::Canvas>();
                root.addComponent<eng::CanvasScaler>();
            }
            eng::Object& content = eng::createObject("Content");
            content.setParent(&root, false);
            content.addComponent<eng::RectTransform>().setAnchors({0, 0}, {1, 1});
            nav = &root.addComponent<game::SimpleNavigation>();
            for (eng::Object* t : templates) nav->screens.emplace_back(*t);
            nav->content = eng::Handle<eng::Object>(content);
        });
        return *nav;
    }

    template <class T>
    T* push(game::SimpleNavigation& nav, const std::string& title = {}) {
        return nav.Push<T>(std::make_shared<Card>(Card{title}));
    }

    Journal journal = std::make_shared<std::vector<std::string>>();
};

} // namespace uiframetest
