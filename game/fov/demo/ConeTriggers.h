#pragma once
// Trigger volumes of the demonstration scenes that change a cone while its guard is inside: one
// widens it toward a full circle, one lengthens its sight; after the guard leaves, both bring the
// cone back to what it was.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class MainFOVGeneratorBase;

// What both share: the generator that entered, whether it is inside, and its value on entering.
class ConeChangeTrigger : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void update() override;

protected:
    // The generator a collider brings in, or none.
    virtual MainFOVGeneratorBase* GeneratorOf(eng::Collider& collider) const = 0;
    virtual float Value(const MainFOVGeneratorBase& gen) const = 0;
    virtual void Grow(MainFOVGeneratorBase& gen, float dt) const = 0;
    // Called after the generator left, while its value is above the one it entered with.
    virtual void Shrink(MainFOVGeneratorBase& gen, float dt, float startValue) const = 0;

private:
    eng::Handle<MainFOVGeneratorBase> enterObject;
    bool isEnter = false;
    float startValue = 0.0f;
};

// Widens a cone whose own object's collider enters; shrinking may end up to one frame's step below
// the starting angle.
class ScanerTrigger : public ConeChangeTrigger {
public:
    static constexpr float kGrowPerSecond = 90.0f;
    static constexpr float kShrinkPerSecond = 360.0f;

protected:
    MainFOVGeneratorBase* GeneratorOf(eng::Collider& collider) const override;
    float Value(const MainFOVGeneratorBase& gen) const override;
    void Grow(MainFOVGeneratorBase& gen, float dt) const override;
    void Shrink(MainFOVGeneratorBase& gen, float dt, float startValue) const override;
};

// Lengthens the cone on the third child of a guard whose collider enters, up to 100; never shorter
// than it came in.
class SeeDistanceTrigger : public ConeChangeTrigger {
public:
    static constexpr float kGrowPerSecond = 5.0f;
    static constexpr float kShrinkPerSecond = 10.0f;

protected:
    MainFOVGeneratorBase* GeneratorOf(eng::Collider& collider) const override;
    float Value(const MainFOVGeneratorBase& gen) const override;
    void Grow(MainFOVGeneratorBase& gen, float dt) const override;
    void Shrink(MainFOVGeneratorBase& gen, float dt, float startValue) const override;
};

} // namespace game
