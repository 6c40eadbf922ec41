#include "engine/platform/Notifications.h"

#include <algorithm>

namespace eng {

void Notifications::registerChannel(const NotificationChannel& channel) {
    calls_.push_back("channel " + channel.id);
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (same != channels_.end()) *same = channel;
    else channels_.push_back(channel);
}

int Notifications::sendNotification(const LocalNotification& notification, const std::string& channelId) {
    calls_.push_back("send " + notification.title);
    const bool known =
        std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
    if (!known) return -1;
    pending_.push_back({nextId_, channelId, notification});
    return nextId_++;
}

void Notifications::cancelAllNotifications() {
    calls_.push_back("cancel all");
    ++cancelAlls_;
    pending_.clear();
}

} // namespace eng
