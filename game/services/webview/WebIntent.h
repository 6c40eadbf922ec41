#pragma once
// The web-view screen's model: the page, the goal text to look for and what to do on success.
#include <functional>
#include <string>

namespace game {

struct WebIntent {
    std::string url;
    std::string triggerGoalContent;  // empty: no detection
    bool autoclosePrevent = false;
    bool autocloseHideWebView = true;
    std::function<void(bool goalReached)> onFinish;
};

} // namespace game
