#pragma once
// A prop that shatters into physical pieces when hit hard enough: its pieces turn into bodies and
// fly off, guards around hear it, and the mission field rebuilds the navigation mesh through the
// gap. A prop still holding a goal the player has not passed never breaks.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/ui/UIStates.h"
#include "game/units/IBreakableElement.h"

namespace game {

class BreakableElement : public eng::Component, public IBreakableElement {
public:
    static constexpr float kDefaultAlarmRadius = 5.0f;
    static constexpr int kSettleMs = 4000;
    static constexpr float kSettleHeight = 0.25f;

    UIStates<bool> brokenState;
    eng::Handle<eng::Transform> unbrokenHolder;
    eng::Handle<eng::Transform> scaleTransformSafe;
    float customAlarmRadius = 0.0f;
    std::string audioHit;
    std::string audioBreak;

    std::vector<eng::Handle<eng::Rigidbody>> rigidbodies;

    bool IsBroken() const { return brokenState.Value(); }
    // Breaks when allowed and chance beats a random value; otherwise only shakes.
    void TryToBreak(float chance, std::optional<glm::vec3> dir);
    // Asynchronous; the returned task needs no awaiting and stops with the prop.
    eng::Task<void> Break(std::optional<glm::vec3> dir);

    void awake() override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("brokenState", brokenState);
        v("unbrokenHolder", unbrokenHolder);
        v("scaleTransformSafe", scaleTransformSafe);
        v("customAlarmRadius", customAlarmRadius);
        v("audioHit", audioHit);
        v("audioBreak", audioBreak);
    }

private:
    // No goal, basic loot, or a goal already passed: a prop still holding a goal never breaks.
    bool MayBreak(float chance) const;
    void PlaySound(const std::string& key) const;
    void Shatter(std::optional<glm::vec3> dir);
    eng::Task<void> Settle();
};

} // namespace game
