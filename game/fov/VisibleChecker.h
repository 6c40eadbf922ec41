#pragma once
// Reports whether the cone object's mesh is on screen: true when its renderer becomes visible to
// some camera, false when it becomes invisible to all.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class VisibleChecker : public eng::Component {
public:
    eng::Event<bool> ChangeVisibilityEvent;

    void onBecameVisible() override { ChangeVisibilityEvent.raise(true); }
    void onBecameInvisible() override { ChangeVisibilityEvent.raise(false); }
};

} // namespace game
