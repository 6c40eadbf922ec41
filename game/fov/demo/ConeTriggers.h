#pragma once
// Trigger volumes of the demonstration scenes that change a cone while its guard is inside: one
// widens it toward a full circle, one lengthens its sight; after the guard leaves, both bring the
// cone back to what it was.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class MainFOVGeneratorBase;

class ScanerTrigger : public eng::Component {
public:
    static constexpr float kGrowPerSecond = 90.0f;
    static constexpr float kShrinkPerSecond = 360.0f;

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void update() override;

private:
    eng::Handle<MainFOVGeneratorBase> enterObject;
    bool isEnter = false;
    float startAngle = 0.0f;
};

class SeeDistanceTrigger : public eng::Component {
public:
    static constexpr float kGrowPerSecond = 5.0f;
    static constexpr float kShrinkPerSecond = 10.0f;

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void update() override;

private:
    eng::Handle<MainFOVGeneratorBase> enterObject;
    bool isEnter = false;
    float startDistance = 0.0f;
};

} // namespace game
