#pragma once
// A sofa: its user may read a newspaper there (the player always, a guard now and then), which
// shows the newspaper rig and gives full cover.
#include "engine/scene/Handle.h"
#include "game/level/UsageObject.h"
#include "game/units/EquipAvatar.h"

namespace game {

class SofaUsageObject : public UsageObject {
public:
    static constexpr float kGuardNewspaperChance = 0.33f;

    eng::Handle<EquipAvatar> newspaperAvatar;
    bool isGetNewsPaper = false;

    float hiddingPower() const override { return isGetNewsPaper ? kFullCover : UsageObject::hiddingPower(); }
    void OnStartUsage(Unit& subject, Proccess& process) override;

    template <class V>
    void describe(V& v) {
        UsageObject::describe(v);
        v("newspaperAvatar", newspaperAvatar);
    }
};

} // namespace game
