#pragma once
// The whole game scene from the default designer data: the application root with its modules, the
// mission field with its goal markers, the screen stack with its scene-root layer, the real
// screens' road and the loot screens, the sounds, music and haptics, the joystick and the camera
// that follows the player. The program and the
// end-to-end tests step it the same way.
#include <memory>

#include "engine/scene/Handle.h"
#include "game/units/UnitsData.h"

namespace game {

class GameLootModule;
class GameManager;
class GoalsTargetObjectStatic;
class IGameAreas;
class NavigationLootScreens;
class ScreensRoad;
class SimpleNavigation;

class GameScene {
public:
    // Builds the scene; none (logged) when the designer data is refused.
    static std::unique_ptr<GameScene> Load();
    ~GameScene();
    // One frame; the contracts are read after the first.
    void Step(float dt);

    GameManager* Manager() const { return manager_.get(); }
    SimpleNavigation* Navigation() const { return navigation_.get(); }

private:
    GameScene();
    void ReadContracts();

    std::shared_ptr<GameLootModule> loot_;
    UnitsData units_;
    std::shared_ptr<ScreensRoad> road_;
    std::unique_ptr<GoalsTargetObjectStatic> goalMarkers_;
    std::shared_ptr<NavigationLootScreens> lootScreens_;
    std::shared_ptr<IGameAreas> areas_;
    eng::Handle<GameManager> manager_;
    eng::Handle<SimpleNavigation> navigation_;
    bool configured_ = false;
};

} // namespace game
