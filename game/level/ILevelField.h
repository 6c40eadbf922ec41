#pragma once
// The mission field as the floor objects see it: they stand below it in the scene and report
// breaks, alarms and the end of the floor to it. The mission field (a higher folder) implements it;
// the objects find it among their parents.
#include <glm/vec3.hpp>

namespace game {

class ILevelField {
public:
    virtual ~ILevelField() = default;
    // An alarm ring at the position (height 0) alerting the guards within radius.
    virtual void CreateAlarmTrigger(glm::vec3 position, float radius) = 0;
    // A prop broke: the navigation mesh is rebuilt on the field's timer.
    virtual void OnBreakElement() = 0;
    // The exit elevator's ride is over.
    virtual void OnFloorComplete() = 0;
};

} // namespace game
