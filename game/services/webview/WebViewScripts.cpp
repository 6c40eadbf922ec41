/*
 * Builds the script that searches a page for the goal text and reduces addresses to origins that
 * can be compared. Text enters the script only through ScriptStringLiteral, and both address
 * checks rest on WebOrigin, so a change to its parsing alters which addresses load as well as
 * which pages may report success.
 */
#include "game/services/webview/WebViewScripts.h"

#include <algorithm>
#include <cctype>


namespace game::WebViewScripts {

std::string ScriptStringLiteral(const std::string& text) {
    std::string out = "'";
    out.reserve(text.size() + 2);
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes above 0x7F are negative where char is signed; unsigned, they fail the
        // control-character test below and pass through unchanged as UTF-8.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\\': out += "\\\\"; continue;
            case '\'': out += "\\'"; continue;
            case '"': out += "\\\""; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            // Escaped so that a closing script tag inside the text can't end an inline script
            // element.
            case '<': out += "\\x3C"; continue;
            default: break;
        }
        // U+2028 and U+2029 end a line in older script engines.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            // In UTF-8 these characters are E2 80 A8 and E2 80 A9. Skipping two here and one in
            // the loop's step consumes all three bytes.
            i += 2;
            continue;
        }
        if (c < 0x20 || c == 0x7F) {
            static const char* digits = "0123456789ABCDEF";
            out += "\\x";
            // Both digits are written even when the first is zero, as this escape takes exactly
            // two: byte 0x0B becomes \x0B.
            out += digits[c >> 4];
            out += digits[c & 0xF];
            continue;
        }
        out += static_cast<char>(c);
    }
    out += "'";
    return out;
}

std::string CheckSubmittedScript(const std::string& goal) {
    // The body is tested first because a document may have none, and reading innerText would then
    // throw.
    return "if (document.body && document.body.innerText.indexOf(" + ScriptStringLiteral(goal) +
           ") >= 0) spy.postMessage(" + ScriptStringLiteral(GoalSuccessMessage) + ");";
}

std::optional<std::string> WebOrigin(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return std::nullopt;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return std::nullopt;
    const size_t start = colon + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials are no part of the origin ("https://forms.example@evil.example" is evil's).
    if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    std::transform(authority.begin(), authority.end(), authority.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string host = authority, port;
    // A colon before a closing bracket belongs to an IPv6 host: "[::1]" stays whole, while
    // "[::1]:8080" splits into "[::1]" and "8080".
    if (const size_t p = authority.rfind(':'); p != std::string::npos && authority.find(']', p) == std::string::npos) {
        host = authority.substr(0, p);
        port = authority.substr(p + 1);
    }
    if (host.empty()) return std::nullopt;
    // An empty port passes, so "host:" and "host" give the same origin.
    if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    if ((scheme == "http" && port == "80") || (scheme == "https" && port == "443")) port.clear();
    return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

bool IsWebAddress(const std::string& url) { return WebOrigin(url).has_value(); }

bool SameOrigin(const std::string& a, const std::string& b) {
    const auto oa = WebOrigin(a);
    // The first test matters: two addresses without an origin would otherwise compare equal.
    return oa && oa == WebOrigin(b);
}

} // namespace game::WebViewScripts
