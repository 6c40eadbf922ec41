#pragma once
// A remote configuration of the game as the backend's start-up sees it: the defaults it hands
// over and the read of the activated values. The application root returns one
// (GameBase::GetRemoteConfigInsctance) and declares the type only, since it lies below services.
#include <optional>

#include "engine/platform/RemoteConfig.h"
#include "game/core/SceneSingleton.h"

namespace game {

class IFirebaseRemoteConfig {
public:
    virtual ~IFirebaseRemoteConfig() = default;
    // Key -> default value; none counts as no defaults.
    virtual std::optional<eng::RemoteValues> InitDefaults() = 0;
    // Reads the activated values.
    virtual void Refresh() = 0;
};

// Base of a remote configuration that is a plain singleton.
template <class TSingleton>
class BaseFirebaseRemoteConfig : public Singleton<TSingleton>, public IFirebaseRemoteConfig {};

} // namespace game
