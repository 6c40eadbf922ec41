#pragma once
// A sample listener of the trigger on its own object: it logs who set it off.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class EnvironmentTrigger;
class Unit;

class ExampleEnvironment : public eng::Component {
public:
    eng::Handle<EnvironmentTrigger> trigger;

    void awake() override;
    void onDestroy() override;

private:
    eng::HandlerId subscription_ = 0;
};

} // namespace game
