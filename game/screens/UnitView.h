#pragma once
// The panel over a unit: health and experience bars with the level, the loot it carries, a guard's
// alert state and the player's use of a spot. It reports a finished timed use to its spot.
#include <memory>
#include <optional>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UpdateTimeout.h"
#include "game/level/UsageObject.h"
#include "game/services/audio/AudioHitInfo.h"
#include "game/ui/SimpleItemView.h"
#include "game/ui/SmoothSlider.h"
#include "game/ui/UIStates.h"
#include "game/units/AIBehaviourState.h"
#include "game/units/IUnitViews.h"

namespace game {

class UnitView : public IUnitView {
public:
    enum class UsingState { None = 0, Active = 1, RequiredItem = 2, Success = 3, Fail = 4 };

    static constexpr float kLevelUpFillTime = 0.33f;
    static constexpr float kLevelUpTextSize = 1.5f;

    eng::Handle<SmoothSlider> expSlider, hpSlider;
    eng::Handle<eng::Image> expSliderImage;
    eng::Handle<eng::CanvasGroup> hpSliderCanvas;
    eng::Handle<eng::Text> levelText;
    UIStatesBool isPlayerState;
    SimpleList lootItems;
    UIStates<UsingState> usageState;
    eng::Handle<eng::Image> usageIcon;
    eng::Handle<eng::Slider> usageSlider;
    eng::Handle<eng::Image> usageFiller;
    UIStates<AIBehaviourState::AIMode> aiState;
    UpdateTimeout refreshTimeout{0.1f};
    std::shared_ptr<UsageObject::Proccess> activeProccess;
    int32_t lastKnownLevel = 1;
    AudioHitInfo audioUsage, audioSuccess, audioFail, audioLevelUp;

    // The unit shown; none before the first Bind.
    const eng::Handle<Unit>& Model() const { return unit_; }

    void Bind(Unit& unit) override;
    void Refresh() override;
    void SetExpSlider(float value) override;
    void RefreshAIState(int mode) override;
    // Follows the unit's running use of a spot (none: its use ended); the spot itself is not read.
    void SetUsageState(IUsageObject* usage) override;
    void RefreshLoot(const DropItem* appendItem, bool animChanging) override;
    // Tracks the process while its goal is open: Active when the unit may take it, else
    // RequiredItem with the missing item's icon and the process marked failed.
    void SetUsageState(const std::shared_ptr<UsageObject::Proccess>& proccess);
    // The level text: the given level, else the unit's.
    void SetLevel(std::optional<int32_t> level);
    // A short squash when a pickup arrives.
    void AnimAppendDrop();
    bool isLevelUpRunning() const { return levelUpRunning_; }

    template <class V>
    void describe(V& v) {
        eng::Component::describe(v);
        v("expSlider", expSlider);
        v("hpSlider", hpSlider);
        v("expSliderImage", expSliderImage);
        v("hpSliderCanvas", hpSliderCanvas);
        v("levelText", levelText);
        v("isPlayerState", isPlayerState);
        v("lootItems", lootItems);
        v("usageState", usageState);
        v("usageIcon", usageIcon);
        v("usageSlider", usageSlider);
        v("usageFiller", usageFiller);
        v("aiState", aiState);
        v("audioUsage", audioUsage);
        v("audioSuccess", audioSuccess);
        v("audioFail", audioFail);
        v("audioLevelUp", audioLevelUp);
    }

    void update() override;
    void onDisable() override;

private:
    void Prepare();
    eng::Task<void> UpdateExpSlider(bool skipAnim);
    float ExpShare() const;

    eng::Handle<Unit> unit_;
    bool levelUpRunning_ = false;
    bool isInitialRefresh_ = true;
    bool hasModel_ = false;
};

} // namespace game
