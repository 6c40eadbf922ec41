#pragma once
// Patrolling guards of the demonstration scenes. The 3D guard walks its path of points: it turns
// to the next point, walks there, optionally turns to the point's look-at target, and waits. The 2D
// sprite guard walks left and right along x, mirroring its sprite and its cone.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handle.h"

namespace eng {
class Animator;
class SpriteRenderer;
} // namespace eng

namespace game {

class MainFOVGenerator2D;
class PointAI;

// The walk and idle animation switches both guards share.
struct MovementAnimation {
    static void Walk(eng::Animator* animator, float movementSpeed);
    static void Idle(eng::Animator* animator);
};

class MovementNPC : public eng::Component {
public:
    using RequiredComponents = eng::Requires<eng::Animator>;
    enum class State { Idle = 0, Move = 1, Rotates = 2, LookAt = 3 };

    State CurrentState() const { return currentState; }
    int CurrentStep() const { return currentStep; }

    void awake() override;
    void start() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        v("movementPath", movementPath);
        v("movementSpeed", movementSpeed);
        v("rotationSpeed", rotationSpeed);
    }

    std::vector<eng::Handle<PointAI>> movementPath;
    float movementSpeed = 3.0f;
    float rotationSpeed = 90.0f;

private:
    // Turns toward `target`; true once it faces it (or stands on it).
    bool TurnTowards(glm::vec3 target, float dt);
    float FlatDistance(glm::vec3 target) const;

    int currentStep = -1;
    State currentState = State::Idle;
    float delayTimer = 0.0f;
    eng::Handle<PointAI> currentTarget;
    eng::Handle<eng::Animator> animator;
};

class MovementNPC2D : public eng::Component {
public:
    using RequiredComponents = eng::Requires<eng::Animator>;
    enum class State { Idle = 0, Move = 1, Rotates = 2 };

    State CurrentState() const { return currentState; }
    bool IsFlipped() const { return isFlipped; }

    void awake() override;
    void start() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        v("generatorFOV", generatorFOV);
        v("movementPath", movementPath);
        v("movementSpeed", movementSpeed);
    }

    eng::Handle<MainFOVGenerator2D> generatorFOV;
    std::vector<eng::Handle<PointAI>> movementPath;
    float movementSpeed = 3.0f;

private:
    int currentStep = -1;
    State currentState = State::Idle;
    float delayTimer = 0.0f;
    eng::Handle<PointAI> currentTarget;
    eng::Handle<eng::Animator> animator;
    eng::Handle<eng::SpriteRenderer> spriteRenderer;
    bool isFlipped = false;
};

} // namespace game
