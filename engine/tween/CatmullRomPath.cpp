/*
 * The constructor turns the control points into two tables that grow together, sample points and
 * the distance travelled at each. A lookup by distance searches the second table and blends
 * linearly between neighbours in the first, while evaluate works out the curve itself and is what
 * fills the tables.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, int samplesPerSegment)
    : points_(std::move(points)), samples_(std::max(samplesPerSegment, 1)) {
    if (points_.empty()) return;
    const size_t segments = points_.size() - 1;
    // Four points at 10 samples per segment give 3 * 10 + 1 = 31 samples; the extra one is the
    // start.
    const size_t count = segments * static_cast<size_t>(samples_) + 1;
    samplePoints_.reserve(count);
    distances_.reserve(count);
    samplePoints_.push_back(points_.front());
    distances_.push_back(0.0f);
    for (size_t i = 0; i < segments; ++i) {
        for (int j = 1; j <= samples_; ++j) {
            // The last sample of a segment copies the given point, so rounding in evaluate cannot
            // move it.
            const glm::vec3 p = j == samples_ ? points_[i + 1]
                                              : evaluate(static_cast<float>(i) + static_cast<float>(j) / samples_);
            distances_.push_back(distances_.back() + glm::length(p - samplePoints_.back()));
            samplePoints_.push_back(p);
        }
    }
}

glm::vec3 CatmullRomPath::evaluate(float s) const {
    if (points_.empty()) return glm::vec3(0.0f);
    const int last = static_cast<int>(points_.size()) - 1;
    // Written as a negation so that NaN also lands on the first point.
    if (!(s > 0.0f)) return points_.front();
    if (s >= static_cast<float>(last)) return points_.back();
    // With four points, s = 2.25 gives i = 2 and t = 0.25; p3 would be point 4 and is held at
    // point 3.
    const int i = std::min(static_cast<int>(s), last - 1);
    const float t = s - static_cast<float>(i);
    if (t == 0.0f) return points_[i];
    const glm::vec3& p0 = points_[std::max(i - 1, 0)];
    const glm::vec3& p1 = points_[i];
    const glm::vec3& p2 = points_[i + 1];
    const glm::vec3& p3 = points_[std::min(i + 2, last)];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

glm::vec3 CatmullRomPath::pointAt(float distance) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (!(distance > 0.0f)) return points_.front();
    if (distance >= length()) return points_.back();
    // First table entry beyond the distance; the sample before it is at or below it.
    const auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    // The first entry is 0 and distance is above 0, so j is at least 1; the length check above
    // keeps it inside the table. With distances 0, 2, 5 and distance 3, j is 2 and u is 1/3.
    const size_t j = static_cast<size_t>(it - distances_.begin());
    const float d0 = distances_[j - 1];
    const float d1 = distances_[j];
    // d1 > distance >= d0, so a zero-length step is never divided by.
    const float u = (distance - d0) / (d1 - d0);
    return samplePoints_[j - 1] + (samplePoints_[j] - samplePoints_[j - 1]) * u;
}

} // namespace eng
