#pragma once
// The core UI-set module: the default item view and append effect, and the fly-and-append
// animation the loot module uses when items are handed out.
#include <functional>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/core/GameModule.h"
#include "game/ui/AppendEffect.h"
#include "game/ui/SimpleItemView.h"

namespace game {

class DravikUISet : public GameModule<DravikUISet, GameModuleBase::EmptySaves> {
public:
    static constexpr int kReportMs = 1500;
    static constexpr float kFlightDelay = 0.8f;

    eng::Handle<SimpleItemView> prefabDefaultItemView;
    eng::Handle<AppendEffect> prefabDefaultAppendEffect;

    template <class V>
    void describe(V& v) {
        v("prefabDefaultItemView", prefabDefaultItemView);
        v("prefabDefaultAppendEffect", prefabDefaultAppendEffect);
    }

    void Init() override {}

    // An item view (the given template or the default) under the navigation's content, showing the item.
    SimpleItemView* GetSimpleView(std::shared_ptr<SimpleItemData> item, eng::Handle<SimpleItemView> prefab = {});

    // Flies the element from fromPosition to the target (else defaultTargetPosition, else the
    // origin), starting 0.8 s late; onEnd runs 1.5 s after the call whatever the flight does, or
    // at once if the game is paused, quits or the engine goes before that. Fire-and-forget.
    void AnimationFlyAppend(eng::Component& element, glm::vec3 fromPosition, eng::Handle<eng::Transform> target,
                            std::function<void()> onEnd, eng::Handle<AppendEffect> prefab = {},
                            std::optional<glm::vec3> defaultTargetPosition = std::nullopt);
};

} // namespace game
