/*
 * Fills a pickup's visuals from its model, then moves it through the air when it is thrown or
 * collected. A collection starts from the trigger or from a player already close by, goes through
 * FlyToAnim into the Fly coroutine and ends in Arrive, which hands the item over and removes the
 * pickup. Throws use the same coroutine with nothing to run on landing. Pickups coordinate through
 * one shared record of the last flight and drop sound, and isCollected stops a second collection.
 */
#include "game/screens/DropView.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/field/SpyField.h"
#include "game/level/CinematicController.h"
#include "game/screens/UnitView.h"
#include "game/services/audio/AudioSourcesManager.h"
#include "game/units/BaseBehaviourState.h"
#include "game/units/IUnitSounds.h"
#include "game/units/StatsMediator.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(DropView);

namespace {
constexpr float kLeadAhead = 0.4f;
constexpr float kKillCamDelay = 0.2f;
constexpr float kArcBase = 1.5f;
constexpr float kArcPerMetre = 0.1f;
constexpr float kCollectArcExtra = 1.5f;
constexpr float kCollectDuration = 0.55f;
constexpr float kThrowBase = 0.3f;
constexpr float kThrowPerMetre = 0.07f;
constexpr float kCollectScatter = 0.5f;
constexpr int kPathSamples = 10;
constexpr float kShrinkStart = 0.7f;
constexpr float kLandPunchTime = 0.25f;
const glm::vec3 kLandPunch{0.3f, -0.2f, 0.3f};

struct DropFlightsState : eng::Subsystem {
    DropView::Flights flights;
};
} // namespace

DropView::Flights& DropView::flights() { return eng::Engine::get<DropFlightsState>().flights; }

void DropView::Prepare() {
    const std::shared_ptr<DropData>& model = Model();
    if (!model) return;
    const std::string icon = model->icon();
    for (const auto& image : iconImages)
        if (eng::Image* i = image.get()) i->sprite = icon;
    if (eng::Text* text = countText.get()) {
        const int32_t count = model->dropItem ? model->dropItem->count : 0;
        text->text = count >= 2 ? eng::format("{0}", count) : "";
    }
    transform().setLocalScale(glm::vec3(model->scaling));
    // View-only pickups end here with their icon, count and scale set; neither the distance check
    // nor the trigger applies to them.
    if (model->isViewOnly) return;
    if (model->startCollectRadius)
        if (SpyField* field = model->owner.get())
            if (Unit* player = field->playerUnit.get(); player && player->stats && player->stats->isAlive())
                if (glm::length(player->transform().position() - transform().position()) <= *model->startCollectRadius)
                    OnUnitCollect(*player);
    if (!isCollected)
        if (EnvironmentTrigger* trigger = triggerCollect.get()) {
            // The handler keeps a handle instead of this, so a call that comes after the pickup is
            // gone does nothing.
            const eng::Handle<DropView> self(*this);
            triggerHandler_ = trigger->OnTriggerActivated.add([self](Unit& unit) {
                if (DropView* d = self.get()) d->OnUnitCollect(unit);
            });
        }
}

void DropView::OnUnitCollect(Unit& unit) {
    const std::shared_ptr<DropData>& model = Model();
    if (isCollected || !model || model->isViewOnly || !unit.stats || !unit.stats->isAlive()) return;
    glm::vec3 target = unit.transform().position();
    // Aims ahead of a moving unit: a lastMoveDir of length 1 puts the target 0.4 in front. The
    // target is fixed here and doesn't follow the unit during the flight.
    if (auto bev = unit.Bev(); bev && bev->isMoving()) target += kLeadAhead * bev->lastMoveDir();
    const eng::Handle<DropView> self(*this);
    const eng::Handle<Unit> collector(unit);
    FlyToAnim(target, std::nullopt, [self, collector] {
        if (DropView* d = self.get()) d->Arrive(collector);
    }, true);
    // Set after FlyToAnim, which returns early for a collected pickup; set sooner, it would cancel
    // this very flight and Arrive wouldn't run.
    isCollected = true;
}

void DropView::Arrive(const eng::Handle<Unit>& collector) {
    AudioSourcesManager::Play(audioCollect);
    const std::shared_ptr<DropData> model = Model();
    // If the collector is gone by now, nobody gets the item, but onCollect still runs and the
    // pickup is still removed.
    if (Unit* unit = collector.get()) {
        if (auto* panel = dynamic_cast<UnitView*>(unit->ui.get())) panel->AnimAppendDrop();
        unit->AppendDrop(model->dropItem);
    }
    if (model->onCollect) model->onCollect();
    if (SpyField* field = model->owner.get()) field->drops().Remove(*this, true, 0);
    else eng::destroy(object());
}

void DropView::DropAnim(glm::vec3 dir, float dist) {
    // With a unit dir and dist 2, the scatter centres 1 along dir and reaches up to 2 from there,
    // so a pickup can land behind its start.
    glm::vec3 target = transform().position() + dir * dist / 2.0f + eng::Random::instance().insideUnitSphere() * dist;
    target.y = 0;
    FlyToAnim(target, std::nullopt, nullptr, false);
}

void DropView::FlyToAnim(glm::vec3 target, std::optional<glm::vec3> from, std::function<void()> onFinish,
                         bool animTypeCollect) {
    if (isCollected) return;
    eng::spawn(Fly(target, from, std::move(onFinish), animTypeCollect), lifeToken());
}

eng::Task<void> DropView::Fly(glm::vec3 target, std::optional<glm::vec3> from, std::function<void()> onFinish,
                              bool animTypeCollect) {
    const eng::Handle<DropView> self(*this);
    const eng::Handle<eng::Transform> body(transform());
    // Hidden while a kill-cam runs, back a little after it ends.
    std::function<void(bool)> hide = [self](bool ended) {
        if (DropView* d = self.get()) d->transform().setLocalScale(glm::vec3(ended ? d->Model()->scaling : 0.0f));
    };
    co_await CinematicController::WaitForCinematicEnd(hide, kKillCamDelay);
    // The pickup may be destroyed during a wait, so self is checked before its members are used
    // again.
    if (!self) co_return;
    if (from) transform().setPosition(*from);
    Flights& shared = flights();
    // Throws don't queue, but they stamp the shared record too, so a collect flight also waits for
    // another pickup's recent throw. The pickup's own last flight doesn't hold it. At normal
    // speed, after a start at 0, a poll at 0.05 is still under 0.07 and the one at about 0.10 lets
    // it go.
    if (animTypeCollect)
        while (shared.lastFlyAnimStart && shared.lastFlyAnimView != self &&
               eng::Time::time() - *shared.lastFlyAnimStart < kFlyStagger) {
            co_await eng::delayMs(kFlyStaggerPollMs);
            if (!self) co_return;
        }
    shared.lastFlyAnimStart = eng::Time::time();
    shared.lastFlyAnimView = self;
    AudioDropPlay();

    const glm::vec3 start = transform().position();
    const float d = glm::length(target - start);
    // For d = 5 a throw gets height 0.5 + 1.5 = 2 and lasts 0.35 + 0.3 = 0.65 s; a collect gets
    // 3.5 and takes 0.55 s whatever the distance.
    const float h = kArcPerMetre * d + kArcBase + (animTypeCollect ? kCollectArcExtra : 0.0f);
    const float duration = animTypeCollect ? kCollectDuration : kThrowPerMetre * d + kThrowBase;
    const glm::vec3 mid = (start + target) / 2.0f + eng::kUp * h +
                          (animTypeCollect ? eng::Random::instance().insideUnitSphere() * kCollectScatter : glm::vec3(0.0f));
    // A pickup can be collected while its throw still runs; stopping the old tweens keeps two from
    // writing the same position and scale.
    eng::tween::kill(body);
    auto seq = eng::tween::sequence();
    seq.append(eng::tween::path(eng::positionOf(body), {mid, target}, duration, kPathSamples).setEase(eng::Ease::Linear));
    // The shrink overlaps the path: it starts at 0.385 s and lasts 0.165 s, so both end at 0.55 s.
    // A throw's punch follows the path instead.
    if (animTypeCollect)
        seq.insert(kShrinkStart * duration, eng::tween::to(eng::localScaleOf(body), glm::vec3(0.0f), (1 - kShrinkStart) * duration)
                                                 .setEase(eng::Ease::OutSine));
    else
        seq.append(eng::tween::punch(eng::localScaleOf(body), kLandPunch, kLandPunchTime, 3, 1.0f));
    if (onFinish) seq.onComplete(std::move(onFinish));
}

void DropView::AudioDropPlay() {
    const std::shared_ptr<DropData>& model = Model();
    const DropItemConfig* config = model && model->dropItem ? model->dropItem->config.get() : nullptr;
    Flights& shared = flights();
    const float now = eng::Time::time();
    // A custom sound ignores the gap but still restarts it for the shared sound.
    if (config && !config->audioCustom.empty()) {
        SpyField* field = model->owner.get();
        if (IUnitSounds* sounds = field ? field->sounds() : nullptr) sounds->Play(config->audioCustom, transform().position());
    } else if (!shared.lastDropPlayTime || now - *shared.lastDropPlayTime >= kDropSoundGap) {
        AudioSourcesManager::Play(audioDrop);
    } else {
        // Leaves without stamping the time, so a dense run of drops isn't silenced for good: with
        // shared sounds due at 0, 0.10 and 0.16, the first and third play.
        return;
    }
    shared.lastDropPlayTime = now;
}

void DropView::onDestroy() {
    // The trigger may already be gone, and a zero id means Prepare added no handler.
    if (EnvironmentTrigger* trigger = triggerCollect.get(); trigger && triggerHandler_)
        trigger->OnTriggerActivated.remove(triggerHandler_);
    DropViewBase::onDestroy();
}

} // namespace game
