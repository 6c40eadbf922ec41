#pragma once
// The contract card: stages and floors, quality stars, failed tries, difficulty, area and rewards,
// with its stamp (status) and the punch animation that goes with it. Its buttons report to the
// model's action.
#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/ContractInfo.h"
#include "game/screens/LootView.h"
#include "game/services/audio/AudioHitInfo.h"
#include "game/ui/ButtonBindings.h"
#include "game/ui/ColorGradient.h"
#include "game/ui/SimpleItemView.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class ContractView : public UIView<ContractInfo> {
public:
    using Status = ContractViewStatus;

    // The floors of the stages in one row: a stage's final floor (IntValue above 0) is drawn with
    // goalPrefab, every other floor with the list's own template.
    class ProgressList : public SimpleList {
    public:
        eng::Handle<SimpleItemView> goalPrefab;

        template <class V>
        void describe(V& v) {
            SimpleList::describe(v);
            v("goalPrefab", goalPrefab);
        }

    protected:
        SimpleItemView* GetPrefabByModel(const Model& model) override;
    };

    eng::Handle<eng::Text> nameText;
    ProgressList progressBarList;
    SimpleList qualityBarList;
    bool hideQualityEmpty = false;
    SimpleList triesBarList;
    eng::Handle<eng::Slider> hardnessSlider;
    ColorGradient hardnessColors;
    eng::Handle<eng::Image> hardnessColorImage;  // optional
    eng::Handle<eng::Image> locationIco;         // optional
    eng::Handle<LootView> rewardView;
    UIStates<Status> status;
    eng::Handle<eng::Text> statusText;  // optional
    AudioHitInfo audioStamp;
    AudioHitInfo audioFlyEffect;
    eng::Handle<eng::Button> selectButton;   // optional
    eng::Handle<eng::Button> acceptButton;   // optional
    eng::Handle<eng::Button> declineButton;  // optional

    template <class V>
    void describe(V& v) {
        v("nameText", nameText);
        v("progressBarList", progressBarList);
        v("qualityBarList", qualityBarList);
        v("hideQualityEmpty", hideQualityEmpty);
        v("triesBarList", triesBarList);
        v("hardnessSlider", hardnessSlider);
        v("hardnessColors", hardnessColors);
        v("hardnessColorImage", hardnessColorImage);
        v("locationIco", locationIco);
        v("rewardView", rewardView);
        v("status", status);
        v("statusText", statusText);
        v("audioStamp", audioStamp);
        v("audioFlyEffect", audioFlyEffect);
        v("selectButton", selectButton);
        v("acceptButton", acceptButton);
        v("declineButton", declineButton);
    }

    static constexpr int32_t kQualityStars = 5;

    // Shows the stamp; any stamp but None then punches the card.
    eng::Task<void> SetStatus(Status value);
    // Squeezes the card for 0.4 x power s with the stamp sound; ends when the squeeze does.
    eng::Task<void> PunchAnim(float power);

    void OnSelectButton() { Report(Status::Select); }
    void OnAcceptButton() { Report(Status::Accept); }
    void OnDeclineButton() { Report(Status::Declined); }

    void awake() override;
    void onDestroy() override;

protected:
    void Refresh() override;

private:
    ButtonBindings bindings;

    void Report(Status value);
    void RefreshRewards(const ContractData& contract);
};

} // namespace game
