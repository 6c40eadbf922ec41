#pragma once
// An axis-aligned box held as centre and half-size; faces count as inside.
#include <glm/vec3.hpp>

namespace eng {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    // From centre and full size.
    Bounds(glm::vec3 center_, glm::vec3 size) : center(center_), extents(size * 0.5f) {}
    static Bounds fromMinMax(glm::vec3 min, glm::vec3 max);

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    void setMinMax(glm::vec3 min, glm::vec3 max);

    // Grows the box to take in a point or another box.
    void encapsulate(glm::vec3 point);
    void encapsulate(const Bounds& other);
    // Grows the full size by `amount` on every axis.
    void expand(float amount);
    bool contains(glm::vec3 point) const;
    bool intersects(const Bounds& other) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace eng
