#pragma once
// Base of a scene singleton that schedules phone notifications: it registers the one channel,
// keeps notifications cleared while the game runs and asks its subclass to schedule fresh ones
// whenever the game goes to the background or quits.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/core/SceneSingleton.h"

namespace game {

class BaseLocalNotificationManager : public SceneSingleton<BaseLocalNotificationManager> {
public:
    static constexpr const char* ChannelId = "channel_id";

    struct NotificationData {
        std::string Tilte;
        std::string Message;
        eng::DateTime Time;
    };

    bool IsInited() const { return isInited; }

    // Clears and schedules anew.
    void Refresh();
    void ClearAllNotifications();
    // One notification on the channel, only once the channel is registered; the interval and
    // count are not used.
    void PushNotification(const NotificationData& n, eng::Duration interval, int count);
    // The place of a permission request: ends at once.
    eng::Task<void> AskNotification() { co_return; }

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

protected:
    virtual void FillingNotifications() = 0;

private:
    void InitNotification();
    static eng::Task<void> ClearAfterStart(eng::Handle<BaseLocalNotificationManager> self);

    bool isInited = false;
};

} // namespace game
