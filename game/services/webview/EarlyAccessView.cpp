/*
 * Compares the saved area index with the highest index already answered for to decide on the
 * indicator, and pushes a web-view screen whose finish callback stores the new index.
 */
#include "game/services/webview/EarlyAccessView.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "game/services/webview/WebViewScreen.h"
#include "game/ui/SimpleNavigation.h"

ENG_REGISTER_COMPONENT(game::EarlyAccessView);

namespace game {

int32_t EarlyAccessView::AreaNum() {
    const auto source = eng::Engine::get<SavesSlot>().source.lock();
    return source ? source->areaNum() : 0;
}

bool EarlyAccessView::isFeedbackAsking() {
    const int32_t area = AreaNum();
    // The stored index starts at -1, so area 2 asks; a submission there stores 2, and asking
    // resumes at area 3.
    return area >= 2 && prefsAreaPassed().Value() < area;
}

void EarlyAccessView::OpenFeedbackFormView() {
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    if (!navigation) return;
    auto intent = std::make_shared<WebIntent>();
    intent->url = surveyFormLink;
    intent->triggerGoalContent = formSubmittedTrigger;
    intent->autocloseHideWebView = true;
    intent->autoclosePrevent = false;
    eng::Handle<EarlyAccessView> self(*this);
    intent->onFinish = [self](bool success) { OnFormResult(self, success); };
    navigation->Push<WebViewScreen>(intent);
}

void EarlyAccessView::OnFormResult(eng::Handle<EarlyAccessView> self, bool success) {
    if (!success) return;
    const auto prefs = prefsAreaPassed();
    // Taking the larger value keeps an earlier submission when a lower area is loaded. It is
    // stored even if the button is gone by then.
    prefs.SetValue(std::max(prefs.Value(), AreaNum()));
    if (EarlyAccessView* view = self.get()) view->Refresh();
}

} // namespace game
