#pragma once
// A built floor of the default data with the world-space view templates loaded and linked to the
// field: pickups, hit texts and hit flashes are real views. The guards stand still unless a test
// wakes them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/field/SpyFieldData.h"
#include "game/screens/DropView.h"
#include "game/screens/UnitView.h"
#include "game/units/StatsMediator.h"
#include "game/field/FieldFixture.h"

namespace screenstest {

class WorldViewsTest : public fieldtest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        eng::Assets::instance().loadTemplates("screens/views.templates.json");
        game::SpyFieldData::Apply(*field, game::SpyFieldSetup::kFieldData, units, loot->dropConfigs);
        ASSERT_TRUE(startTutorial());
        for (game::Unit& u : field->units())
            if (u.isEnemy()) u.object().setActive(false);
        frames(1);
    }

    game::Unit& player() { return *field->playerUnit; }
    game::UnitView& panel(game::Unit& u) { return *dynamic_cast<game::UnitView*>(u.ui.get()); }
    std::shared_ptr<game::DropItemConfig> kind(const std::string& key) { return loot->dropConfigs.at(key); }

    game::DropView& spawnDrop(glm::vec3 at, std::shared_ptr<game::DropItemConfig> config,
                              std::function<void()> onCollect = {}) {
        auto data = std::make_shared<game::DropData>(eng::Handle<game::SpyField>(*field),
                                                     std::make_shared<game::DropItem>(std::move(config), 1),
                                                     std::move(onCollect));
        return *dynamic_cast<game::DropView*>(field->CreateDrop(data, at));
    }
    // Somewhere on the floor away from the player's reach.
    glm::vec3 aside(float x) const { return field->playerUnit->transform().position() + glm::vec3(x, 0, 3); }

    int carried(const std::string& key) {
        for (const auto& [config, count] : player().loot)
            if (config && config->key == key) return count;
        return 0;
    }
    template <class T>
    static std::vector<T*> live() {
        return eng::findObjectsOfType<T>();
    }
    // Runs frames until the predicate holds or the time runs out; false on time-out.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        const float end = eng::Time::unscaledTime() + seconds;
        while (!done()) {
            if (eng::Time::unscaledTime() > end) return false;
            frames(1);
        }
        return true;
    }
};

} // namespace screenstest
