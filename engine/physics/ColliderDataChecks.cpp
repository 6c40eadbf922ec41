// Collider shapes designer data may not hold: a negative extent turns the shape inside out.
#include <optional>

#include "engine/data/DataChecks.h"
#include "engine/physics/Collider.h"

namespace eng {

namespace {

// Works for both vec2 and vec3 through V::length() and stops at the first negative component, so
// one field gives at most one problem. Zero passes.
template <class V>
std::optional<DataProblem> notNegative(const char* field, V size) {
    for (int i = 0; i < V::length(); ++i)
        if (size[i] < 0.0f) return DataProblem{field, "a collider's size cannot be negative"};
    return std::nullopt;
}

// For a plain float, overload resolution prefers this non-template version over the template,
// whose body needs length() and indexing.
std::optional<DataProblem> notNegative(const char* field, float value) {
    if (value < 0.0f) return DataProblem{field, std::string("a collider's ") + field + " cannot be negative"};
    return std::nullopt;
}

} // namespace

ENG_REGISTER_DATA_CHECK(BoxCollider, [](const BoxCollider& c) { return notNegative("size", c.size()); });
ENG_REGISTER_DATA_CHECK(BoxCollider2D, [](const BoxCollider2D& c) { return notNegative("size", c.size()); });
ENG_REGISTER_DATA_CHECK(SphereCollider, [](const SphereCollider& c) { return notNegative("radius", c.radius()); });
ENG_REGISTER_DATA_CHECK(CircleCollider2D, [](const CircleCollider2D& c) { return notNegative("radius", c.radius()); });
ENG_REGISTER_DATA_CHECK(CapsuleCollider, [](const CapsuleCollider& c) {
    // The radius is checked first and its problem returned at once, so a capsule with both values
    // negative reports just the radius.
    if (auto p = notNegative("radius", c.radius())) return p;
    return notNegative("height", c.height());
});

} // namespace eng
