/*
 * Shows a web form inside a screen and turns a confirmation text on its page into a success
 * result. Prepare opens the model's address: the view is created once, and a task waits for its
 * initialisation before loading. Each finished load may run a script that looks for the goal text
 * and posts a message back through OnMessage. The first accepted message sets isGoalResult, then
 * either leaves the screen open or starts the delayed close. OnClose ends the pending tasks,
 * removes the view and hands isGoalResult to the model's onFinish.
 */
#include "game/services/webview/WebViewScreen.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/SafeArea.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Screen.h"
#include "game/services/webview/WebViewScripts.h"

ENG_REGISTER_COMPONENT(game::WebViewScreen);

namespace game {

eng::WebViewMargins WebViewScreen::ComputeMargins(glm::vec2 screen, const std::optional<eng::Rect>& safeArea,
                                                  glm::vec2 verticalMargin, float horizontalMargin) {
    int topInset = 0, bottomInset = 0;
    if (safeArea) {
        topInset = static_cast<int>(safeArea->min().y);
        bottomInset = static_cast<int>(screen.y - safeArea->max().y);
    }
    // Up to and including 1 the value is a share of the width, above it pixels: on a width of
    // 1000, 0.25 gives 250 and 40 gives 40.
    const int horizontal = static_cast<int>(horizontalMargin > 1.0f ? horizontalMargin : horizontalMargin * screen.x);
    // One scale serves both ends: as soon as either value is above 1, both are read as pixels, so
    // a share can't be mixed with a pixel value.
    const float scale = std::max(verticalMargin.x, verticalMargin.y) > 1.0f ? 1.0f : screen.y;
    // A margin of zero drops the inset too. With a height of 2000 and a top inset of 50, 0.25
    // gives 0.25 * 2000 + 50 = 550, while 0 gives 0 and the view reaches the screen's edge.
    const int top = verticalMargin.x > 0.0f ? static_cast<int>(verticalMargin.x * scale + static_cast<float>(topInset)) : 0;
    const int bottom =
        verticalMargin.y > 0.0f ? static_cast<int>(verticalMargin.y * scale + static_cast<float>(bottomInset)) : 0;
    return {horizontal, top, horizontal, bottom};
}

std::string WebViewScreen::FormUrl() const {
    const auto model = Model();
    return model ? model->url : std::string();
}

std::string WebViewScreen::GoalText() const {
    const auto model = Model();
    return model ? model->triggerGoalContent : std::string();
}

void WebViewScreen::Prepare() {
    goalResultState.SetState(ResultState::None);
    const std::string url = FormUrl();
    if (!url.empty()) OpenWebPage(url);
}

void WebViewScreen::OpenWebPage(const std::string& url) {
    // A designer or saved address must not open files or run script in the view.
    if (!WebViewScripts::IsWebAddress(url)) {
        eng::Log::error("WebView refuses '" + url + "': only http and https addresses are loaded");
        return;
    }
    if (!webView) CreateWebView();
    if (!openLife) openLife = std::make_shared<char>();
    // The task hangs on openLife, so OnClose can stop it while the view is still initialising.
    eng::spawn(ShowWhenInitialised(webView, url), openLife);
}

void WebViewScreen::CreateWebView() {
    // The view sits on a scene object of its own, which is why DestroyWebView has to remove it
    // explicitly.
    eng::Object& holder = eng::Scene::instance().createObject("WebView");
    eng::WebView& view = holder.addComponent<eng::WebView>();
    // The callbacks capture handles and check them on each call, because a page event can arrive
    // after the screen or the view is gone.
    eng::Handle<WebViewScreen> self(*this);
    eng::Handle<eng::WebView> viewHandle(view);
    eng::WebViewCallbacks callbacks;
    callbacks.onMessage = [self](const std::string& message, const std::string& pageUrl) {
        if (WebViewScreen* screen = self.get()) screen->OnMessage(message, pageUrl);
    };
    callbacks.onError = [](const std::string& error) { eng::Log::info(eng::format("CallOnError[{0}]", error)); };
    callbacks.onHttpError = [](const std::string& error) {
        eng::Log::info(eng::format("CallOnHttpError[{0}]", error));
    };
    callbacks.onLoaded = [self, viewHandle](const std::string& url) {
        WebViewScreen* screen = self.get();
        eng::WebView* loaded = viewHandle.get();
        if (screen && loaded) screen->CheckSubmitted(*loaded, url);
    };
    callbacks.onStarted = [self](const std::string& url) {
        eng::Log::info(eng::format("CallOnStarted[{0}]", url));
        if (WebViewScreen* screen = self.get()) screen->PlayPageOpenSound();
    };
    view.init(std::move(callbacks));
    const eng::RectTransform* rect = getComponent<eng::RectTransform>();
    view.setMargins(ComputeMargins(eng::Screen::size(), rect ? std::optional<eng::Rect>(eng::SafeArea::rect()) : std::nullopt,
                                   verticalMargin, horizontalMargin));
    webView = viewHandle;
}

eng::Task<void> WebViewScreen::ShowWhenInitialised(eng::Handle<eng::WebView> view, std::string url) {
    // Named, not a temporary inside the await: the compiler mishandles those.
    std::function<bool()> initialised = [view] { return !view || view->isInitialized(); };
    co_await eng::pollUntil(initialised, 1);
    if (eng::WebView* v = view.get()) {
        v->setVisible(true);
        v->load(url);
    }
}

void WebViewScreen::OnMessage(const std::string& message, const std::string& pageUrl) {
    eng::Log::info(eng::format("CallFromJS[{0}]", message));
    if (message != WebViewScripts::GoalSuccessMessage) return;
    // The origin is compared with the model's address, not with the last page loaded, so a page
    // reached by a redirect to another host can't report success. Without a model the address is
    // empty and every message is refused.
    if (!WebViewScripts::SameOrigin(pageUrl, FormUrl())) {
        eng::Log::warning("WebView ignores '" + message + "' from '" + pageUrl + "': not the form's origin");
        return;
    }
    OnGoalSuccessSent();
}

void WebViewScreen::CheckSubmitted(eng::WebView& view, const std::string& pageUrl) {
    const std::string goal = GoalText();
    // An empty goal must stop here: searching for an empty string in the page script finds it at
    // index 0, which would count as success on any page with a body.
    if (goal.empty()) return;
    // Another site never learns the goal text.
    if (!WebViewScripts::SameOrigin(pageUrl, FormUrl())) return;
    view.runScript(WebViewScripts::CheckSubmittedScript(goal));
}

void WebViewScreen::OnGoalSuccessSent() {
    eng::Log::info("Goal succed " + GoalText());
    // The check runs again on later loads, so the message can come more than once; only the first
    // one changes the state or starts a close.
    if (isGoalResult) return;
    isGoalResult = true;
    const auto model = Model();
    if (model && model->autoclosePrevent) {
        goalResultState.SetState(ResultState::Succeed);
        return;
    }
    goalResultState.SetState(ResultState::SucceedAutoclose);
    if (!model || model->autocloseHideWebView) DestroyWebView();
    // A close by hand within the delay resets openLife and so drops this pending close.
    if (openLife) eng::spawn(Autoclose(eng::Handle<WebViewScreen>(*this)), openLife);
}

eng::Task<void> WebViewScreen::Autoclose(eng::Handle<WebViewScreen> self) {
    co_await eng::delayMs(AutocloseDelayMs);
    WebViewScreen* screen = self.get();
    if (!screen) co_return;
    SimpleNavigation* navigation = screen->Navigation();
    if (!navigation) co_return;
    const auto stack = navigation->NavigationStack();
    // Only a screen still on the stack closes: it may have been closed by hand meanwhile.
    if (std::find(stack.begin(), stack.end(), static_cast<IUIScreen*>(screen)) != stack.end()) screen->Close();
}

void WebViewScreen::OnClose() {
    BasicScreen<WebIntent>::OnClose();
    openLife.reset();
    DestroyWebView();
    const auto model = Model();
    // The flag is still false when the screen closes before the goal was seen, so onFinish hears
    // of both outcomes.
    if (model && model->onFinish) model->onFinish(isGoalResult);
}

void WebViewScreen::DestroyWebView() {
    // The reference goes first, so a second call destroys nothing.
    eng::Handle<eng::WebView> view = std::exchange(webView, {});
    if (eng::WebView* v = view.get()) {
        v->setVisible(false);
        eng::Scene::instance().destroy(v->object());
    }
}

} // namespace game
