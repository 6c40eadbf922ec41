#pragma once
// The phone's local-notification service: channels, scheduled notifications and cancelling all
// of them. The stand-in keeps the channels, what is pending and a history of every call.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"

namespace eng {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    DateTime fireTime;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Schedules one notification on a registered channel; the id it gets, or -1 for an unknown channel.
    virtual int sendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    /// Cancels every pending and shown notification of the application.
    virtual void cancelAllNotifications() = 0;
};

class Notifications : public Subsystem, public INotifications {
public:
    struct Scheduled {
        int id;
        std::string channelId;
        LocalNotification notification;
    };

    static Notifications& instance() { return Engine::get<Notifications>(); }

    void registerChannel(const NotificationChannel& channel) override;
    int sendNotification(const LocalNotification& notification, const std::string& channelId) override;
    void cancelAllNotifications() override;

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<Scheduled>& pending() const { return pending_; }
    int cancelAllCount() const { return cancelAlls_; }
    // Every call in order: "channel <id>", "send <title>", "cancel all".
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> pending_;
    std::vector<std::string> calls_;
    int cancelAlls_ = 0;
    int nextId_ = 1;
};

} // namespace eng
