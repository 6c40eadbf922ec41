#pragma once
// A move along a Catmull-Rom curve that starts where the target stands when the delay is over and
// runs through the waypoints at constant speed (the ease shapes the distance travelled).
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTarget.h"

namespace eng::detail {

class PathTween final : public TweenCore {
public:
    PathTween(TweenTarget<glm::vec3> target, std::vector<glm::vec3> waypoints, float duration, int samplesPerSegment);

    bool alive() const override { return target_.alive(); }
    bool touches(const void* id) const override { return target_.id == id; }
    double loopDuration() const override { return duration_ > 0.0f ? duration_ : 0.0; }

protected:
    void begin() override;
    void apply(double loopTime) override;
    void rewindValues() override;

private:
    TweenTarget<glm::vec3> target_;
    std::vector<glm::vec3> waypoints_;
    float duration_;
    int samples_;
    std::optional<CatmullRomPath> path_;
};

} // namespace eng::detail
