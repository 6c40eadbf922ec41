#pragma once
// A prop on a floor (a template of the generator's prop list): its goal key, its footprint in
// fine cells, and where it may stand (in rooms or halls, near walls or in room centres).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/data/FieldReader.h"
#include "engine/scene/Component.h"
#include "game/mission/IGoalsTargetObject.h"

namespace game {

class EnvironmentElement : public eng::Component, public IGoalsTargetObject {
public:
    // Bit sets; Any has every bit.
    enum class RoomType : int32_t { None = 0, Room = 1, Hall = 2, Any = -1 };
    enum class PositionType : int32_t { None = 0, NearWall = 1, InCenterRoom = 2, Any = -1 };

    static constexpr int32_t kMaxGridSize = 16;

    std::string key;
    // Footprint along x and z; it extends toward +x and -z from the corner cell.
    glm::ivec2 gridSize{1, 1};
    RoomType roomType = RoomType::Any;
    PositionType positionType = PositionType::Any;
    // The footprint corner its placement was tested at.
    std::optional<glm::vec3> debug_CheckedCordsPoint;

    bool isAvailableInRoom() const { return has(roomType, RoomType::Room); }
    bool isAvailableInHall() const { return has(roomType, RoomType::Hall); }
    bool isAvailableNearWall() const { return has(positionType, PositionType::NearWall); }
    bool isAvailableInRoomCenter() const { return has(positionType, PositionType::InCenterRoom); }

    std::string GetTargetKey() const override { return key; }
    TargetType GetTargetType() const override { return TargetType::EnvirementObject; }
    eng::Object& targetObject() override { return object(); }

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("key", key);
        v("gridSize", gridSize);
        v("roomType", roomType);
        v("positionType", positionType);
        if constexpr (std::is_same_v<V, eng::FieldReader>) {
            if (gridSize.x < 1 || gridSize.y < 1 || gridSize.x > kMaxGridSize || gridSize.y > kMaxGridSize)
                v.fail("gridSize", "each side must be 1 to " + std::to_string(kMaxGridSize) + " cells");
        }
    }

private:
    template <class E>
    static bool has(E set, E bit) {
        return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0;
    }
};

} // namespace game

template <>
struct eng::EnumNames<game::EnvironmentElement::RoomType> {
    using E = game::EnvironmentElement::RoomType;
    static constexpr std::array<std::pair<std::string_view, E>, 4> values{
        {{"None", E::None}, {"Room", E::Room}, {"Hall", E::Hall}, {"Any", E::Any}}};
};

template <>
struct eng::EnumNames<game::EnvironmentElement::PositionType> {
    using E = game::EnvironmentElement::PositionType;
    static constexpr std::array<std::pair<std::string_view, E>, 4> values{
        {{"None", E::None}, {"NearWall", E::NearWall}, {"InCenterRoom", E::InCenterRoom}, {"Any", E::Any}}};
};
