#pragma once
// The reputation counter: the saved reputation over all areas so far out of the total needed to
// leave the current area, a slider through the current area, and both areas' names, icons and
// colours. The lobby reads progressTarget to decide whether the next area opens.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CurrencyDisplayer.h"
#include "game/ui/SmoothSlider.h"

namespace game {

class ReputationCurrencyView : public CurrencyDisplayer {
public:
    eng::Handle<SmoothSlider> progressSlider;
    eng::Handle<eng::Text> titleText;  // optional
    eng::Handle<eng::Text> areaReputationtText;
    eng::Handle<eng::Text> areaReputationTargetText;
    eng::Handle<eng::Text> areaIndextText;
    eng::Handle<eng::Image> currentAreaIco;
    eng::Handle<eng::Image> nextAreaIco;
    std::vector<eng::Handle<eng::Image>> currentAreaIcos;
    std::vector<eng::Handle<eng::Image>> currentAreaColor;
    std::vector<eng::Handle<eng::Image>> nextAreaColor;

    template <class V>
    void describe(V& v) {
        CurrencyDisplayer::describe(v);
        v("progressSlider", progressSlider);
        v("titleText", titleText);
        v("areaReputationtText", areaReputationtText);
        v("areaReputationTargetText", areaReputationTargetText);
        v("areaIndextText", areaIndextText);
        v("currentAreaIco", currentAreaIco);
        v("nextAreaIco", nextAreaIco);
        v("currentAreaIcos", currentAreaIcos);
        v("currentAreaColor", currentAreaColor);
        v("nextAreaColor", nextAreaColor);
    }

    float progressTarget() const { return progressTarget_; }
    int32_t currentAreaIndex() const { return currentAreaIndex_; }
    int32_t previosAreasReputation() const { return previosAreasReputation_; }

protected:
    std::shared_ptr<CurrencyDouble> GetCurrencyObject() override;
    void OnChange(double val) override;
    std::string GetValueText(double val) override;

private:
    // Fills the area fields when the saved area differs from the one shown.
    void CheckToChangeArea();

    float progressTarget_ = 100;
    int32_t currentAreaIndex_ = -1;
    int32_t previosAreasReputation_ = -1;
};

} // namespace game
