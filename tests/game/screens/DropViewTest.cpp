// Pickups on the field: a group taken together leaves one by one with at most one shared drop
// sound per 0.15 s, a kill-cam holds them hidden, a start-collect radius takes them at once, and a
// drop of no known kind shows no picture and still arrives.
#include <gtest/gtest.h>

#include <optional>

#include "game/level/CinematicController.h"
#include "WorldViewsFixture.h"

namespace {

class DropViewTest : public screenstest::WorldViewsTest {};

TEST_F(DropViewTest, TenPickupsTakenTogetherLeaveOneByOneAndArriveWithTheirActions) {
    // Keycards share the pickups' drop sound; money has its own, played on every flight.
    for (const char* key : {"keycard", "money"}) {
        // The kind's own sound, not its name, picks the sound check further down, so a kind that
        // gains or loses one in the data changes which rule this pass applies.
        const bool ownSound = !kind(key)->audioCustom.empty();
        int arrived = 0;
        std::vector<game::DropView*> drops;
        // The views stand 0.3 apart, and each callback counts into the same local. All ten are
        // collected before another frame runs, so any spacing between flights has to come from
        // state the views share.
        for (int i = 0; i < 10; ++i) drops.push_back(&spawnDrop(aside(0.3f * i), kind(key), [&] { ++arrived; }));
        for (game::DropView* d : drops) d->OnUnitCollect(player());

        std::vector<float> starts, sounds;
        eng::Handle<game::DropView> lastView;
        std::optional<float> lastSound;
        const auto& shared = game::DropView::flights();
        ASSERT_TRUE(runUntil([&] {
            // The flight record is polled rather than observed through events. A handle whose view
            // is gone reads as null and is skipped, and a new view counts once. Two flights
            // starting between two polls would show as one and fail the count of ten.
            if (shared.lastFlyAnimView.get() && !(shared.lastFlyAnimView == lastView)) {
                lastView = shared.lastFlyAnimView;
                starts.push_back(eng::Time::time());
            }
            if (shared.lastDropPlayTime != lastSound) {
                lastSound = shared.lastDropPlayTime;
                sounds.push_back(*lastSound);
            }
            return arrived == 10;
        }, 5));
        EXPECT_EQ(starts.size(), 10u);
        for (size_t i = 1; i < starts.size(); ++i) {
            EXPECT_GE(starts[i] - starts[i - 1], game::DropView::kFlyStagger);
            // The upper bound catches a queue that stalls. Nine gaps under 0.15 s put the last
            // start less than 1.35 s after the first.
            EXPECT_LT(starts[i] - starts[i - 1], 0.15f);
        }
        // A kind with its own sound must give a new play time for every flight, hence exactly ten.
        // With the shared sound the number is left open, since flights closer together than the
        // gap stay silent, and only the spacing is checked.
        if (ownSound) EXPECT_EQ(sounds.size(), 10u);
        else
            for (size_t i = 1; i < sounds.size(); ++i) EXPECT_GE(sounds[i] - sounds[i - 1], game::DropView::kDropSoundGap);
        EXPECT_EQ(carried(key), 10);
        frames(1);
        EXPECT_TRUE(live<game::DropView>().empty());
        size_t listed = 0;
        for (auto& d : field->drops()) (void)d, ++listed;
        EXPECT_EQ(listed, 0u);
    }
}

TEST_F(DropViewTest, APickupTakenDuringAKillCamStaysHiddenUntilAMomentAfterItEnds) {
    auto& cam = eng::createObject("KillCam").addComponent<game::CinematicController>();
    cam.SetCinematicMode(true, false);
    game::DropView& drop = spawnDrop(aside(0), kind("money"));
    drop.OnUnitCollect(player());
    // A full second at 60 frames per second, long enough for an ordinary flight to have begun.
    frames(60);
    EXPECT_EQ(drop.transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(carried("money"), 0);
    cam.End();
    frames(6);  // 0.1 s: still waiting
    EXPECT_EQ(drop.transform().localScale(), glm::vec3(0.0f));
    // Eighteen frames, or 0.3 s, after the end of the kill-cam, so the wait must last longer than
    // 0.1 s and be over by then.
    frames(12);
    EXPECT_GT(drop.transform().localScale().x, 0.0f);
    ASSERT_TRUE(runUntil([&] { return carried("money") == 1; }, 2));
}

TEST_F(DropViewTest, AStartCollectRadiusTakesThePickupAtOnceOnlyForALivingPlayerWithinIt) {
    struct Case {
        float radius;
        bool dead;
        bool taken;
    };
    for (const Case c : {Case{5, false, true}, Case{1, false, false}, Case{5, true, false}}) {
        // Health is set on every pass, so a dead case cannot leak into the one after it and the
        // cases may be reordered.
        player().stats->health = c.dead ? 0.0f : player().stats->maxHealth();
        auto data = std::make_shared<game::DropData>(eng::Handle<game::SpyField>(*field),
                                                     std::make_shared<game::DropItem>(kind("crystals"), 1), nullptr);
        data->startCollectRadius = c.radius;
        auto* drop = dynamic_cast<game::DropView*>(field->CreateDrop(data, aside(0)));
        ASSERT_NE(drop, nullptr);
        // No frame has run since the drop was created, so the collecting must happen within
        // CreateDrop itself. The cases also rely on the player standing farther than 1 but within
        // 5 of the spot.
        EXPECT_EQ(drop->isCollected, c.taken) << c.radius << " " << c.dead;
        eng::destroy(drop->object());
        frames(1);
    }
}

TEST_F(DropViewTest, ADropOfNoKnownKindShowsNoPictureAndStillArrives) {
    int arrived = 0;
    game::DropView& drop = spawnDrop(aside(0), nullptr, [&] { ++arrived; });
    for (const auto& image : drop.iconImages) EXPECT_EQ(image->sprite, "");
    EXPECT_EQ(drop.countText->text, "");
    drop.OnUnitCollect(player());
    ASSERT_TRUE(runUntil([&] { return arrived == 1; }, 2));
    frames(10);  // the player's panel lists it without a picture
    EXPECT_TRUE(live<game::DropView>().empty());
}

TEST_F(DropViewTest, AThrownPickupLandsOnTheFloorAndWaitsToBeTaken) {
    game::DropView& drop = spawnDrop(aside(0) + glm::vec3(0, 1, 0), kind("money"));
    drop.DropAnim(glm::vec3(1, 0, 0), 3);
    // One and a half seconds cover both the fall from a height of 1 and the scale punch on
    // landing.
    frames(90);
    EXPECT_NEAR(drop.transform().position().y, 0.0f, 1e-4f);
    EXPECT_FALSE(drop.isCollected);
    EXPECT_NEAR(drop.transform().localScale().x, 1.0f, 1e-4f);  // the landing punch ends where it began
    EXPECT_EQ(carried("money"), 0);
}

} // namespace
