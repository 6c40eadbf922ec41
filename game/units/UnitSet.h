#pragma once
// One kind of unit a floor spawns: its key, how many, its level range on the 0..10 scale, the
// persons to draw from and the share of the floor (along z) its guards keep out of.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace game {

class PersonUnitConfig;

struct UnitSet {
    std::string key;
    int count = 1;
    glm::ivec2 level{0, 0};
    std::vector<std::shared_ptr<PersonUnitConfig>> persons;
    float walkRestrict = 0.0f;
};

} // namespace game
