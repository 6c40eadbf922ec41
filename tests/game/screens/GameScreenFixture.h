#pragma once
// A mission played through the in-game screen: the default field and screen data, the navigation
// with the in-game, lift and info-card templates, the scene-root layer, a game manager whose
// analytics are recorded, and a stand-in for the final screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/field/FieldFixture.h"
#include "game/field/GameManager.h"
#include "game/screens/BasicLayer.h"
#include "game/screens/FinalIntent.h"
#include "game/screens/GameScreen.h"
#include "game/screens/LiftGameScreen.h"
#include "game/screens/PresentationScreen.h"
#include "game/screens/ScreensDefaults.h"
#include "game/units/StatsMediator.h"

namespace gametest {

// The final screen as far as the in-game screen knows it: a screen of the run's final intent.
class FinalDouble : public game::BasicScreen<game::FinalIntent> {};

class RecordingAnalytics : public game::IGameAnalytics {
public:
    std::vector<std::string> events;
    eng::Task<void> Initialize() override { co_return; }
    void AddProgressionEvent(Progression, const std::string&, const std::string&) override {}
    void LogEventWithKeying(const std::string&, const Params&, const std::string&) override {}
    void LogEvent(const std::string& name, const Params& params) override {
        events.push_back(name + " " + std::to_string(params.at(0).second));
    }
};

class SilentLayer : public game::IBasicLayer {
public:
    void ToLobby() override {}
    void GoToGame(std::shared_ptr<game::GameContext>) override {}
};

class GameScreenTest : public fieldtest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        game::ScreensDefaults::LoadScreens();  // the UI framework's defaults are loaded
        auto& assets = eng::Assets::instance();
        eng::Object& finalTemplate = eng::Scene::instance().createTemplate("FinalScreen");
        finalTemplate.addComponent<eng::RectTransform>().setAnchors({0, 0}, {1, 1});
        finalTemplate.addComponent<eng::Canvas>();
        finalTemplate.addComponent<eng::GraphicRaycaster>();
        finalTemplate.addComponent<FinalDouble>()._coverScreenUnder = true;
        eng::Scene::instance().load([&] {
            eng::Object& cameraObject = eng::createObject("Camera");
            cameraObject.setTag("MainCamera");
            camera = eng::Handle<eng::Camera>(cameraObject.addComponent<eng::Camera>());
            nav = eng::instantiate(*assets.findTemplate("UINavigation")).getComponent<game::SimpleNavigation>();
        });
        std::vector<eng::Handle<eng::Object>> templates;
        for (const char* name : {"UIGameScreen", "UILiftGameScreen", "UIPresentationScreen", "UIPresentationInGameScreen"})
            templates.emplace_back(*assets.findTemplate(name));
        templates.emplace_back(finalTemplate);
        nav->RegisterScreens(templates);
        layer = eng::Handle<game::BasicLayer>(
            *eng::instantiate(*assets.findTemplate("UIBasicLayer"), &nav->Content().object()).getComponent<game::BasicLayer>());

        eng::Object& root = eng::createObject("Game");
        root.setActive(false);
        manager = &root.addComponent<game::GameManager>();
        manager->contractsConfig = contracts;
        manager->areasConfig = areas;
        manager->gameField = eng::Handle<game::SpyField>(*field);
        manager->layer = &silentLayer;
        manager->analytics = &analytics;
        root.setActive(true);
        frames(3);
        analytics.events.clear();
    }

    // The tutorial contract, renumbered so that its first floor has no fly-over unless asked, with
    // a stage of that many floors and, when given, the goal set of every floor but the last.
    std::shared_ptr<game::GameContext> context(int32_t index = 4, int32_t floors = 2, const std::string& goals = "") {
        auto c = std::make_shared<game::GameContext>();
        c->contract = contracts->GetNewContract();
        c->contract->index = index;
        auto stage = c->contract->GetActiveMilestones();
        stage->subtasksCount = floors;
        if (!goals.empty()) stage->commonKey = goals;
        return c;
    }
    game::GameScreen* play(std::shared_ptr<game::GameContext> c) {
        game::GameScreen* screen = nav->Push<game::GameScreen>(std::move(c));
        frames(1);
        return screen;
    }
    // Advances real time in steps of dt; the player taps away each goal hint's card once it is up.
    void seconds(float s, float dt = 1.0f / 60) {
        const float end = eng::Time::unscaledTime() + s;
        while (eng::Time::unscaledTime() < end - 1e-4f) {
            frames(1, dt);
            if (!closeHints) continue;
            auto* card = top<game::PresentationInGameScreen>();
            if (card && card != lastHint.get() && card->Model() && card->Model()->nonMarkAsPresent &&
                !card->IsAppearing()) {
                ++hintCards;
                lastHint = eng::Handle<game::PresentationInGameScreen>(*card);
                card->OnCloseButton();
            }
        }
    }
    template <class T>
    T* top() const {
        auto stack = nav->NavigationStack();
        return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back());
    }
    game::Unit& player() { return *field->playerUnit.get(); }
    // Until the entry lift has brought the player up onto the floor.
    void arrive() {
        for (int i = 0; i < 600 && player().transform().position().y < -0.5f; ++i) seconds(1.0f / 60);
        ASSERT_GE(player().transform().position().y, -0.5f);
    }
    void kill(game::Unit& unit) {
        unit.stats->health = 0;
        unit.OnDeath();
    }
    std::vector<game::IGoalMarker*> floorGoals() {
        std::vector<game::IGoalMarker*> out;
        for (auto* m : markersUnderField())
            if (m->Goal().floorGoal && !m->Goal().isFake) out.push_back(m);
        return out;
    }
    int collected(const game::GameContext& c, const std::string& kind) const {
        int n = 0;
        for (const auto& d : c.collectedDrop)
            if (d->config->key == kind) n += d->count;
        return n;
    }
    std::shared_ptr<game::DropItemConfig> drop(const std::string& kind) const { return loot->dropConfigs.at(kind); }

    game::SimpleNavigation* nav = nullptr;
    eng::Handle<game::BasicLayer> layer;
    eng::Handle<eng::Camera> camera;
    game::GameManager* manager = nullptr;
    RecordingAnalytics analytics;
    SilentLayer silentLayer;
    bool closeHints = true;
    int hintCards = 0;
    eng::Handle<game::PresentationInGameScreen> lastHint;
};

} // namespace gametest
