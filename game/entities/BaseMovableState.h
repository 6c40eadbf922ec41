#pragma once
// A ticking behaviour state that moves and turns its entity. The decision logic (Tick, in
// subclasses) sets a move point with a speed and optionally a point or direction to face; every
// update then moves the transform toward the point, smoothed by acceleration or at constant speed,
// stops within the arrival range, and turns the entity toward its look point, its look direction
// or its last movement direction.
#include <algorithm>
#include <optional>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Loop.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/entities/BaseTickState.h"

namespace game {

namespace movable {
// Below this squared length a vector counts as zero.
inline constexpr float kZeroSqr = 1e-10f;
// Closer than this to its point a unit has arrived: there is no direction left to move in.
inline constexpr float kArrivedDistance = 1e-5f;
} // namespace movable

template <class T>
class BaseMovableState : public BaseTickState<T> {
public:
    explicit BaseMovableState(eng::Transform& transform)
        : _transform(transform), _lastMoveDir(transform.forward()) {}

    void Update(T& self) override {
        BaseTickState<T>::Update(self);
        ProccessMove(self, eng::Time::deltaTime());
        ProccessRotation(self);
    }

    virtual float speed() const { return _speed; }
    virtual void setSpeed(float value) { _speed = value; }
    virtual float moveTargetRange() const { return _moveTargetRange; }
    virtual void setMoveTargetRange(float value) { _moveTargetRange = value; }
    virtual float acceleration() const { return _acceleration; }
    virtual float rotationSpeed() const { return _rotationSpeed; }
    virtual float avoidObstacleCheckDistance() const { return _avoidObstacleCheckDistance; }
    virtual float avoidObstacleAngle() const { return _avoidObstacleAngle; }
    virtual eng::LayerMask avoidObstacleMask() const { return _avoidObstacleMask; }

    // Orders a move to point (none clears the order); speed and range, when given, stay for later
    // orders too. A point already within range clears the order at once.
    virtual void MoveTo(std::optional<glm::vec3> point, std::optional<float> speed = std::nullopt,
                        std::optional<float> range = std::nullopt) {
        if (speed) setSpeed(*speed);
        if (range) setMoveTargetRange(*range);
        _movePoint = point;
        _movePointAdjusted = false;
        if (point) {
            const float r = moveTargetRange();
            if (eng::sqrMagnitude(*point - _transform->position()) <= r * r) _movePoint.reset();
        }
    }

    // Side-steps the move point when a short probe toward it meets an obstacle.
    virtual void MoveObstacleAdjust() {
        if (_movePoint) _movePoint = GetObstacleAdjustedMovePoint(*_movePoint);
    }

    void SetLookPoint(std::optional<glm::vec3> lookPoint) { _lookPoint = lookPoint; }
    void SetDirection(std::optional<glm::vec3> dir) { _lookDirection = dir; }
    void SetLastDirection(glm::vec3 dir) { _lastMoveDir = dir; }

    glm::vec3 _velocity{0.0f};
    glm::vec3 lastMoveDir() const { return _lastMoveDir; }
    float lockLastTime() const { return _lockLastTime; }
    const std::optional<glm::vec3>& movePoint() const { return _movePoint; }
    bool movePointAdjusted() const { return _movePointAdjusted; }

protected:
    virtual void ProccessRotation(T& self) {
        glm::vec3 dir;
        if (_lookPoint) dir = *_lookPoint - _transform->position();
        else if (_lookDirection) dir = *_lookDirection;
        else dir = glm::vec3(_lastMoveDir.x, 0.0f, _lastMoveDir.z);
        if (eng::sqrMagnitude(dir) >= movable::kZeroSqr) SetRotationDir(self, dir);
    }

    virtual void SetRotationDir(T& self, glm::vec3 dir) {
        dir.y = 0.0f;
        // Straight up or down has no heading to turn to: keep the current one.
        if (eng::sqrMagnitude(dir) < movable::kZeroSqr) return;
        const glm::quat target = eng::lookRotation(dir, lookUpwards);
        eng::Transform& t = self.transform();
        const float turnSpeed = rotationSpeed();
        if (turnSpeed > 0.0f) t.setRotation(eng::slerp(t.rotation(), target, std::min(eng::Time::deltaTime() * turnSpeed, 1.0f)));
        else t.setRotation(target);
    }

    virtual glm::vec3 GetObstacleAdjustedMovePoint(glm::vec3 point) {
        const glm::vec3 position = _transform->position();
        const glm::vec3 offset = point - position;
        if (eng::sqrMagnitude(offset) < movable::kZeroSqr) return point;
        const auto hit = eng::Physics::raycast(position + eng::kUp * 0.1f, eng::normalized(offset),
                                               avoidObstacleCheckDistance(), avoidObstacleMask());
        if (!hit) return point;
        const glm::vec3 n = hit->normal;
        const float side = offset.z * n.x - offset.x * n.z;
        const float turn = side >= 0.0f ? avoidObstacleAngle() : -avoidObstacleAngle();
        _movePointAdjusted = true;
        return position + 2.0f * (eng::angleAxis(turn, eng::kUp) * offset);
    }

    virtual void ProccessMove(T&, float deltaTime) {
        if (!_movePoint && eng::sqrMagnitude(_velocity) < movable::kZeroSqr) return;
        eng::Transform& t = *_transform;
        const float moveSpeed = speed();
        float step = moveSpeed * deltaTime;
        glm::vec3 dir(0.0f);
        bool arrived = false;
        glm::vec3 position = t.position();
        if (_movePoint) {
            const glm::vec3 offset = *_movePoint - position;
            const float distance = glm::length(offset);
            const float range = moveTargetRange();
            if (distance < movable::kArrivedDistance) {
                arrived = true;
                step = 0.0f;
            } else {
                dir = offset / distance;
                if (distance <= step + range) {
                    arrived = true;
                    step = distance - range;
                }
            }
        }
        const float now = eng::Time::time();
        const float rate = acceleration();
        if (rate > 0.0f) {
            const float k = std::clamp(rate * deltaTime, 0.0f, 1.0f);
            _velocity += (dir * moveSpeed - _velocity) * k;
            position += _velocity * deltaTime;
            t.setPosition(position);
            if (_lockLastTime < now) _lastMoveDir = _velocity;
            if (!_movePoint && glm::length(_velocity) <= 0.1f) _velocity = glm::vec3(0.0f);
        } else {
            position += dir * step;
            t.setPosition(position);
            if (_lockLastTime < now) _lastMoveDir = dir;
        }
        if (arrived) _movePoint.reset();
    }

    float _speed = 0.0f;
    float _moveTargetRange = 0.05f;
    float _acceleration = 10.0f;
    float _rotationSpeed = 5.0f;
    float _avoidObstacleCheckDistance = 1.0f;
    float _avoidObstacleAngle = 30.0f;
    eng::LayerMask _avoidObstacleMask = eng::kDefaultRaycastLayers;
    glm::vec3 lookUpwards = eng::kUp;
    std::optional<glm::vec3> _lookDirection;
    std::optional<glm::vec3> _lookPoint;
    std::optional<glm::vec3> _movePoint;
    bool _movePointAdjusted = false;
    eng::Handle<eng::Transform> _transform;
    glm::vec3 _lastMoveDir{0.0f, 0.0f, 1.0f};
    // Until this game time, moving leaves the facing fallback alone.
    float _lockLastTime = 0.0f;

    void Tick(T&, float) override {}
};

} // namespace game
