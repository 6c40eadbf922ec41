// The analytics settings holders that designer data can name.
#include "engine/data/ComponentRegistry.h"
#include "game/services/analytics/AppsFlyerAnalyticsProvider.h"

ENG_REGISTER_COMPONENT(game::AppsFlyerAnalyticsProvider);
ENG_REGISTER_COMPONENT(game::AmplitudeAnalyticsProvider);
