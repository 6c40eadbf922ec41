#pragma once
// The game's remote configuration: it declares no keys, so nothing reads remote values.
#include "game/services/firebase/IFirebaseRemoteConfig.h"

namespace game {

class RemoteConfigManager : public BaseFirebaseRemoteConfig<RemoteConfigManager> {
public:
    std::optional<eng::RemoteValues> InitDefaults() override { return eng::RemoteValues{}; }
    void Refresh() override {}
};

} // namespace game
