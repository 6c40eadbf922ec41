#pragma once
// The world-space views that units drive: the panel over a unit, a thrown pickup, the player's aim
// cross and a usage spot's marker. The screens folder implements them as components.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class DropItem;
class IUsageObject;
class Unit;

class IUnitView : public eng::Component {
public:
    virtual void Bind(Unit& unit) = 0;
    virtual void Refresh() = 0;
    virtual void SetExpSlider(float value) = 0;
    virtual void RefreshAIState(int mode) = 0;
    virtual void SetUsageState(IUsageObject* usage) = 0;
    virtual void RefreshLoot(const DropItem* drop, bool hard) = 0;
};

class IDropView : public eng::Component {
public:
    virtual void DropAnim(glm::vec3 dir, float force) = 0;
};

class IPlayerCrossView : public eng::Component {
public:
    enum class CrossState { Preparing = 0, Shoting = 1 };
    virtual void ShowState(CrossState state, float time) = 0;
    // Canvas alpha of the cross.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class IUsageView : public eng::Component {
public:
    virtual eng::Transform* uiTransform() const = 0;
};

} // namespace game
