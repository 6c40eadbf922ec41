#pragma once
// A Catmull-Rom curve through a list of points (the end points doubled as their own outer control
// points), sampled per segment into a polyline with the distance at each sample, so that a point
// is found by the distance travelled: moving the distance evenly moves at constant speed (the
// curve's own parameter speeds up and slows down around short segments and sharp turns).
#include <vector>

#include <glm/vec3.hpp>

namespace eng {

class CatmullRomPath {
public:
    // samplesPerSegment below 1 counts as 1. Repeated points make zero-length segments, which
    // are passed over.
    explicit CatmullRomPath(std::vector<glm::vec3> points, int samplesPerSegment = 10);

    float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    // The point `distance` along the sampled curve, clamped to its ends; the given points are
    // samples, so they are met exactly.
    glm::vec3 pointAt(float distance) const;
    // The curve at parameter s: point i at s = i, segment i between i and i + 1.
    glm::vec3 evaluate(float s) const;
    const std::vector<glm::vec3>& points() const { return points_; }

private:
    std::vector<glm::vec3> points_;
    int samples_;
    std::vector<glm::vec3> samplePoints_;  // the curve at parameter j / samples_, j = 0 .. segments * samples_
    std::vector<float> distances_;         // distance along the polyline at each sample
};

} // namespace eng
