// Local notifications: the one channel, clearing at start, on pause and on resume, filling on
// pause and quit, and pushes that schedule exactly one notification once the channel exists.
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/platform/Notifications.h"
#include "game/services/notifications/BaseLocalNotificationManager.h"
#include "game/services/ServicesFixture.h"

using namespace game;
using eng::Notifications;

namespace {

// Schedules one reminder each time it is asked to fill; a push from its creation hook comes
// before the channel exists.
class ReminderManager : public BaseLocalNotificationManager {
public:
    // Has to be set before awake runs, which is why the test that uses it adds the component to an
    // inactive object.
    bool pushBeforeChannel = false;
    int fills = 0;

    void awake() override {
        // Comes before the base hook because that hook registers the channel; after it, the push
        // would be an ordinary one.
        if (pushBeforeChannel) PushNotification({"early", "too soon", eng::DateTime()}, eng::Duration(), 1);
        BaseLocalNotificationManager::awake();
    }

protected:
    void FillingNotifications() override {
        ++fills;
        // The last argument is a count of 5, yet the tests expect one pending notification from a
        // fill.
        PushNotification({"Come back", "The contract waits", eng::DateTime::utcNow()}, eng::Duration(), 5);
    }
};

class NotificationsTest : public servicestest::ServicesTest {
protected:
    const std::vector<std::string>& calls() { return Notifications::instance().calls(); }
};

TEST_F(NotificationsTest, TheChannelIsRegisteredAtCreationWithHighImportance) {
    ReminderManager& m = make<ReminderManager>();
    EXPECT_TRUE(m.IsInited());
    // No frame is run by the test itself before this check: the channel comes from the creation
    // hook and does not wait for the delayed clearing.
    ASSERT_EQ(Notifications::instance().channels().size(), 1u);
    const auto& c = Notifications::instance().channels()[0];
    EXPECT_EQ(c.id, "channel_id");
    EXPECT_EQ(c.name, "Default Channel");
    EXPECT_EQ(c.description, "Generic notifications");
    EXPECT_EQ(c.importance, eng::NotificationImportance::High);
}

TEST_F(NotificationsTest, NotificationsAreClearedTwoSecondsAfterStartOnPauseAndOnResume) {
    ReminderManager& m = make<ReminderManager>();
    // 1.9 and then 2.1 seconds lie on either side of the two-second delay, so the clearing is
    // shown to be neither early nor missing.
    eng::Loop::instance().run(1.9f);
    EXPECT_EQ(Notifications::instance().cancelAllCount(), 0);
    eng::Loop::instance().run(0.2f);
    EXPECT_EQ(Notifications::instance().cancelAllCount(), 1);

    // The clearing must come before the filling; the other way round, it would cancel the reminder
    // just scheduled.
    eng::Loop::instance().setPaused(true);  // to the background: cleared, then filled
    EXPECT_EQ(m.fills, 1);
    ASSERT_EQ(Notifications::instance().pending().size(), 1u);
    const auto& n = Notifications::instance().pending()[0];
    EXPECT_EQ(n.channelId, "channel_id");
    EXPECT_EQ(n.notification.title, "Come back");
    EXPECT_EQ(n.notification.text, "The contract waits");
    EXPECT_EQ(n.notification.smallIcon, "icon_0");

    eng::Loop::instance().setPaused(false);  // back: cleared, nothing filled
    EXPECT_TRUE(Notifications::instance().pending().empty());
    EXPECT_EQ(m.fills, 1);
    eng::Loop::instance().quit();
    EXPECT_EQ(m.fills, 2);
    // In order: the channel at creation, a clearing after two seconds, clearing and sending on
    // pause, clearing on resume, and clearing and sending on quit. That is four clearings and two
    // sends, matching the two fills.
    EXPECT_EQ(calls(), (std::vector<std::string>{"channel channel_id", "cancel all", "cancel all", "send Come back",
                                                 "cancel all", "cancel all", "send Come back"}));
}

TEST_F(NotificationsTest, AManagerDestroyedBeforeTwoSecondsClearsNothing) {
    ReminderManager& m = make<ReminderManager>();
    frames(1);
    eng::Scene::instance().destroy(m.object());
    // Three seconds pass the two-second delay, so a clearing that outlived its manager would show
    // up in the count.
    eng::Loop::instance().run(3.0f);
    EXPECT_EQ(Notifications::instance().cancelAllCount(), 0);
    EXPECT_EQ(BaseLocalNotificationManager::Instance(), nullptr);
}

TEST_F(NotificationsTest, APushBeforeTheChannelIsIgnoredAndACountOfFiveSchedulesOne) {
    ReminderManager* m = nullptr;
    eng::Scene::instance().load([&] {
        auto& o = eng::Scene::instance().createObject("Reminders");
        // Adding a component to an active object would run its creation hook at once. Keeping the
        // object inactive leaves room to set the flag, and activating it then runs the hook.
        o.setActive(false);
        m = &o.addComponent<ReminderManager>();
        m->pushBeforeChannel = true;
        o.setActive(true);
    });
    // The early push was made first, so the channel being the first recorded call proves that the
    // push reached the platform neither at once nor later in the queue ahead of it.
    EXPECT_EQ(calls().front(), "channel channel_id");
    m->Refresh();
    EXPECT_EQ(Notifications::instance().pending().size(), 1u);
}

TEST_F(NotificationsTest, AskingForPermissionEndsAtOnce) {
    ReminderManager& m = make<ReminderManager>();
    // The task is complete on return, without a frame, so a caller that awaits it is not held up.
    EXPECT_TRUE(m.AskNotification().done());
}

} // namespace
