#pragma once
// What the web-view screen puts into pages and how it judges addresses: text as a script string
// literal that no page text can break out of, the goal-text check, and web origins.
#include <optional>
#include <string>

namespace game::WebViewScripts {

// The message a page sends when the goal text is on it.
inline constexpr const char* GoalSuccessMessage = "OnGoalSuccessSent";

// text as a single-quoted script string: backslash, both quotes, line ends, U+2028, U+2029, "<"
// and other control characters escaped, so the text stays data wherever the script is placed.
std::string ScriptStringLiteral(const std::string& text);
// The page script that posts GoalSuccessMessage when the body's visible text holds goal.
std::string CheckSubmittedScript(const std::string& goal);

// "scheme://host[:port]" of an http or https address, lower case, default port left out; none
// for any other address.
std::optional<std::string> WebOrigin(const std::string& url);
bool IsWebAddress(const std::string& url);
bool SameOrigin(const std::string& a, const std::string& b);

} // namespace game::WebViewScripts
