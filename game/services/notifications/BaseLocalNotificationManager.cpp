/*
 * Keeps scheduled notifications in step with the game's state: a pause clears and reschedules
 * them, a resume only clears them, and quitting reschedules through Refresh. awake registers the
 * channel and sets isInited, and until then PushNotification sends nothing.
 */
#include "game/services/notifications/BaseLocalNotificationManager.h"

#include "engine/platform/Notifications.h"
#include "engine/tasks/Waits.h"

namespace game {

void BaseLocalNotificationManager::awake() {
    SceneSingleton<BaseLocalNotificationManager>::awake();
    InitNotification();
}

void BaseLocalNotificationManager::InitNotification() {
    eng::Notifications::instance().registerChannel(
        {ChannelId, "Default Channel", "Generic notifications", eng::NotificationImportance::High});
    isInited = true;
}

void BaseLocalNotificationManager::start() {
    eng::spawn(ClearAfterStart(eng::Handle<BaseLocalNotificationManager>(*this)), lifeToken());
}

eng::Task<void> BaseLocalNotificationManager::ClearAfterStart(eng::Handle<BaseLocalNotificationManager> self) {
    // The handle is looked up only after the wait, since the manager may be destroyed within those
    // two seconds.
    co_await eng::delayMs(2000);
    if (BaseLocalNotificationManager* manager = self.get()) manager->ClearAllNotifications();
}

void BaseLocalNotificationManager::onApplicationPause(bool paused) {
    // Clears on both pause and resume, and before filling, so a new schedule does not pile up on
    // the previous one.
    ClearAllNotifications();
    if (paused) FillingNotifications();
}

void BaseLocalNotificationManager::onApplicationQuit() { Refresh(); }

void BaseLocalNotificationManager::Refresh() {
    ClearAllNotifications();
    FillingNotifications();
}

void BaseLocalNotificationManager::ClearAllNotifications() { eng::Notifications::instance().cancelAllNotifications(); }

void BaseLocalNotificationManager::PushNotification(const NotificationData& n, eng::Duration /*interval*/,
                                                    int /*count*/) {
    if (!isInited) return;
    eng::Notifications::instance().sendNotification({n.Tilte, n.Message, "icon_0", n.Time}, ChannelId);
}

} // namespace game
