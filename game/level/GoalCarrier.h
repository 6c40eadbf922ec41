#pragma once
// Finds the object that carries a floor object's goal: the nearest prop or elevator at or above it.
namespace eng {
class Object;
}

namespace game::GoalCarrier {

eng::Object* Of(eng::Object& object);

} // namespace game::GoalCarrier
