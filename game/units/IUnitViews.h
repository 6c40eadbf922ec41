#pragma once
// The world-space views that units and the field drive: the panel over a unit, a thrown pickup, a
// floating hit text, a hit flash, the player's aim cross and a usage spot's marker. The screens
// folder implements them. The pickup, hit text and hit flash are plain interfaces, so that their
// views keep their own component bases.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class DropItem;
struct HitInfo;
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

class IDropView {
public:
    virtual ~IDropView() = default;
    // Throws the pickup dist / 2 along dir, scattered within dist; fire-and-forget.
    virtual void DropAnim(glm::vec3 dir, float dist) = 0;
};

class IHitInfoView {
public:
    virtual ~IHitInfoView() = default;
    // Floats the text up from above point, then removes itself.
    virtual void Show(const HitInfo& hit, glm::vec3 point, float size) = 0;
};

class IHitEffect {
public:
    virtual ~IHitEffect() = default;
    // Flashes above point, then removes itself.
    virtual void Show(glm::vec3 point, float size) = 0;
};

class IPlayerCrossView : public eng::Component {
public:
    enum class CrossState { Idle = 0, Preparing = 1, Shoting = 2 };
    virtual void ShowState(CrossState state, float time) = 0;
    // Canvas alpha of the cross.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

// The indicator of a carrier's usable spots. A plain interface, so that the view can keep its own
// view base; the spots and the player's state keep it by the handle it gives.
class IUsageView {
public:
    virtual ~IUsageView() = default;
    virtual eng::Transform* uiTransform() const = 0;
    // Adds a spot of the carrier; shown from the next refresh.
    virtual void AppendUsage(IUsageObject& usage) = 0;
    virtual void ClearUsages() = 0;
    virtual void Refresh() = 0;
    virtual eng::Handle<IUsageView> handle() = 0;
};

} // namespace game
