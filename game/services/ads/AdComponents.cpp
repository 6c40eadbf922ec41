// The ad settings holders that designer data can name.
#include "engine/data/ComponentRegistry.h"
#include "game/services/ads/AdProviderSettings.h"

ENG_REGISTER_COMPONENT(game::AdMobAdProvider);
ENG_REGISTER_COMPONENT(game::ApplovinMAXAdProvider);
ENG_REGISTER_COMPONENT(game::IronSourceAdProvider);
ENG_REGISTER_COMPONENT(game::PlatformAdsAdProvider);
