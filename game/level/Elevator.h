#pragma once
// A floor's elevator: the entry one ("enter"), where the player arrives, or the exit one ("exit"),
// whose ride ends the floor. The generator places both from one template and sets the key.
#include <string>

#include "engine/scene/Component.h"

namespace game {

class Elevator : public eng::Component {
public:
    std::string key;

    const std::string& GetTargetKey() const { return key; }

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("key", key);
    }
};

} // namespace game
