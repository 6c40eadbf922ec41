#pragma once
// An alarm pulse as a guard hears it. The floor's alarm rings (a higher folder) implement it and call
// BaseBehaviourState::OnAlarmCatch on every guard within their radius.
#include <glm/vec3.hpp>

namespace game {

class IAlarmTrigger {
public:
    virtual ~IAlarmTrigger() = default;
    virtual glm::vec3 AlarmPosition() const = 0;
};

} // namespace game
