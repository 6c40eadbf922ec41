/*
 * The curve is built in begin, from the target's position at that moment, and each apply turns
 * loop time into eased progress and then into a distance along it. Until begin has run there is no
 * path, and both apply and rewindValues leave the target alone.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

namespace eng::detail {

PathTween::PathTween(TweenTarget<glm::vec3> target, std::vector<glm::vec3> waypoints, float duration,
                     int samplesPerSegment)
    : target_(std::move(target)), waypoints_(std::move(waypoints)), duration_(duration), samples_(samplesPerSegment) {}

void PathTween::begin() {
    std::vector<glm::vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(target_.get ? target_.get() : glm::vec3(0.0f));
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_.emplace(std::move(points), samples_);
}

void PathTween::apply(double loopTime) {
    if (!target_.set || !path_) return;
    const float p = progress(loopTime);
    if (p >= 1.0f) {
        target_.set(path_->points().back());
        return;
    }
    // Back curves leave the range: OutBack at half time gives about 1.088, which is held at 1, so
    // the target waits at the end of the path instead of passing it.
    const float e = std::clamp(evaluate(ease, p), 0.0f, 1.0f);
    target_.set(path_->pointAt(e * path_->length()));
}

void PathTween::rewindValues() {
    if (path_ && target_.set) target_.set(path_->points().front());
}

} // namespace eng::detail
