#pragma once
// The lobby's feedback-form button: from the third area on it shows an indicator until the form
// was submitted for the current area, and it opens the form in the web-view screen with the
// form's confirmation text as the goal text.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "game/core/PrefsValue.h"
#include "game/services/webview/IGameSavesAreaNum.h"
#include "game/ui/UIStates.h"

namespace game {

class EarlyAccessView : public eng::Component {
public:
    UIStates<bool> needFeedbackIndicator;
    std::string surveyFormLink;
    std::string formSubmittedTrigger = "FORM SUBMITTED";

    template <class V>
    void describe(V& v) {
        v("needFeedbackIndicator", needFeedbackIndicator);
        v("surveyFormLink", surveyFormLink);
        v("formSubmittedTrigger", formSubmittedTrigger);
    }

    // The highest area index for which the form was submitted.
    static PrefsValue<int32_t> prefsAreaPassed() { return PrefsValue<int32_t>("feedback_form_submitted", -1); }
    // The saved game data's holder; without one the area index counts as 0.
    static void SetSavesSource(std::weak_ptr<const IGameSavesAreaNum> source) {
        eng::Engine::get<SavesSlot>().source = std::move(source);
    }
    static bool isFeedbackAsking();

    void Refresh() { needFeedbackIndicator.SetState(isFeedbackAsking()); }
    void OnClickButton() { OpenFeedbackFormView(); }
    void OpenFeedbackFormView();

    void start() override { Refresh(); }

private:
    struct SavesSlot : eng::Subsystem {
        std::weak_ptr<const IGameSavesAreaNum> source;
    };
    static int32_t AreaNum();
    static void OnFormResult(eng::Handle<EarlyAccessView> self, bool success);
};

} // namespace game
