#pragma once
// A screen that lays a native web view over the game inside margins clear of the unsafe edges.
// After each page load it can look for a goal text on the page; the page reports it through the
// bridge, the screen shows its success state and, unless told otherwise, closes 2.3 s later.
// Only pages of the model address's origin can report success.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/platform/WebView.h"
#include "engine/ui/Rect.h"
#include "game/services/webview/WebIntent.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/UIStates.h"

namespace game {

class WebViewScreen : public BasicScreen<WebIntent> {
public:
    enum class ResultState { None = 0, Succeed = 1, SucceedAutoclose = 2 };

    static constexpr int AutocloseDelayMs = 2300;

    glm::vec2 verticalMargin{0.0f, 0.0f};  // x top, y bottom: pixels, or shares of the height
    float horizontalMargin = 0.0f;          // left and right: pixels, or a share of the width
    UIStates<ResultState> goalResultState;

    template <class V>
    void describe(V& v) {
        BasicScreen<WebIntent>::describe(v);
        v("verticalMargin", verticalMargin);
        v("horizontalMargin", horizontalMargin);
        v("goalResultState", goalResultState);
    }

    // The margins in pixels for a screen of that size; the safe area counts only when given.
    static eng::WebViewMargins ComputeMargins(glm::vec2 screen, const std::optional<eng::Rect>& safeArea,
                                              glm::vec2 verticalMargin, float horizontalMargin);

    eng::Handle<eng::WebView> WebView() const { return webView; }
    bool IsGoalResult() const { return isGoalResult; }

    void OpenWebPage(const std::string& url);
    void OnCloseButton() { Close(); }
    void OnClose() override;
    void OnAndroidBack() override { Close(); }
    void onDestroy() override { DestroyWebView(); }

protected:
    void Prepare() override;
    // The page-open sound's place; the sound system plays it.
    virtual void PlayPageOpenSound() {}

private:
    void CreateWebView();
    void OnMessage(const std::string& message, const std::string& pageUrl);
    void CheckSubmitted(eng::WebView& view, const std::string& pageUrl);
    void OnGoalSuccessSent();
    void DestroyWebView();
    std::string FormUrl() const;
    std::string GoalText() const;
    static eng::Task<void> ShowWhenInitialised(eng::Handle<eng::WebView> view, std::string url);
    static eng::Task<void> Autoclose(eng::Handle<WebViewScreen> self);

    eng::Handle<eng::WebView> webView;
    bool isGoalResult = false;
    // Lives from the page's opening to the screen's close: the waits it owns stop with it.
    std::shared_ptr<const void> openLife;
};

} // namespace game

template <>
struct eng::EnumNames<game::WebViewScreen::ResultState> {
    static constexpr std::array<std::pair<std::string_view, game::WebViewScreen::ResultState>, 3> values{{
        {"None", game::WebViewScreen::ResultState::None},
        {"Succeed", game::WebViewScreen::ResultState::Succeed},
        {"SucceedAutoclose", game::WebViewScreen::ResultState::SucceedAutoclose},
    }};
};
