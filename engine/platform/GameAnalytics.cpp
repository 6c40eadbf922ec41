#include "engine/platform/GameAnalytics.h"

#include "engine/tasks/TaskScheduler.h"

namespace eng {

void GameAnalytics::requestTrackingAuthorization(std::function<void()> answered) {
    ++authorizationRequests_;
    if (authorizationAnswers && answered) post(std::move(answered));
}

} // namespace eng
