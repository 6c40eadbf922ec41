#include "engine/platform/WebView.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/data/ComponentRegistry.h"
#include "engine/tasks/TaskScheduler.h"

ENG_REGISTER_COMPONENT(eng::WebView);

namespace eng {

namespace {

constexpr int kMaxRedirects = 10;

// ---- the page-script language ----

struct Token {
    enum Kind { Name, String, Number, Punct } kind;
    std::string text;  // a string's decoded value
};

void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool hexValue(const std::string& s, size_t at, size_t digits, uint32_t& out) {
    if (at + digits > s.size()) return false;
    out = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = s[at + i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        out = out * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
    }
    return true;
}

// A string literal from s[i] (the quote); i ends past the closing quote. False on a bad literal:
// an unescaped line end (U+2028 and U+2029 included) or no closing quote.
bool lexString(const std::string& s, size_t& i, std::string& out) {
    const char quote = s[i++];
    while (i < s.size()) {
        const char c = s[i];
        if (c == quote) {
            ++i;
            return true;
        }
        if (c == '\n' || c == '\r') return false;
        if (s.compare(i, 3, "\xE2\x80\xA8") == 0 || s.compare(i, 3, "\xE2\x80\xA9") == 0) return false;
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (++i >= s.size()) return false;
        const char e = s[i++];
        uint32_t code = 0;
        switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case '0': out += '\0'; break;
            case 'x':
                if (!hexValue(s, i, 2, code)) return false;
                i += 2;
                appendUtf8(out, code);
                break;
            case 'u': {
                if (!hexValue(s, i, 4, code)) return false;
                i += 4;
                uint32_t low = 0;
                if (code >= 0xD800 && code < 0xDC00 && s.compare(i, 2, "\\u") == 0 && hexValue(s, i + 2, 4, low) &&
                    low >= 0xDC00 && low < 0xE000) {
                    i += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xD800 && code < 0xE000) {
                    code = 0xFFFD;
                }
                appendUtf8(out, code);
                break;
            }
            case '\n': break;  // a line continuation
            default: out += e; break;
        }
    }
    return false;
}

bool lex(const std::string& s, std::vector<Token>& out) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '\'' || c == '"') {
            std::string value;
            if (!lexString(s, i, value)) return false;
            out.push_back({Token::String, std::move(value)});
        } else if (std::isalpha(c) || c == '_' || c == '$') {
            const size_t from = i;
            while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '$' || s[i] == '.')) ++i;
            out.push_back({Token::Name, s.substr(from, i - from)});
        } else if (std::isdigit(c)) {
            const size_t from = i;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
            out.push_back({Token::Number, s.substr(from, i - from)});
        } else if (s.compare(i, 2, "&&") == 0 || s.compare(i, 2, ">=") == 0) {
            out.push_back({Token::Punct, s.substr(i, 2)});
            i += 2;
        } else if (c == '(' || c == ')' || c == ';') {
            out.push_back({Token::Punct, std::string(1, static_cast<char>(c))});
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

struct Statement {
    std::optional<std::string> needle;  // the body-text test, when the statement has one
    std::string message;
};

class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens) : t_(tokens) {}

    bool parse(std::vector<Statement>& out) {
        while (at_ < t_.size()) {
            Statement st;
            if (peekName("if")) {
                std::string needle;
                if (!(name("if") && punct("(") && name("document.body") && punct("&&") &&
                      name("document.body.innerText.indexOf") && punct("(") && string(needle) && punct(")") &&
                      punct(">=") && number("0") && punct(")")))
                    return false;
                st.needle = needle;
            }
            if (!(name("spy.postMessage") && punct("(") && string(st.message) && punct(")") && punct(";"))) return false;
            out.push_back(std::move(st));
        }
        return true;
    }

private:
    bool peekName(const char* n) const { return at_ < t_.size() && t_[at_].kind == Token::Name && t_[at_].text == n; }
    bool expect(Token::Kind kind, const char* text) {
        if (at_ >= t_.size() || t_[at_].kind != kind || t_[at_].text != text) return false;
        ++at_;
        return true;
    }
    bool name(const char* n) { return expect(Token::Name, n); }
    bool punct(const char* p) { return expect(Token::Punct, p); }
    bool number(const char* n) { return expect(Token::Number, n); }
    bool string(std::string& out) {
        if (at_ >= t_.size() || t_[at_].kind != Token::String) return false;
        out = t_[at_++].text;
        return true;
    }

    const std::vector<Token>& t_;
    size_t at_ = 0;
};

// The script as an inlined <script> element holds it: up to the first "</script".
std::string inlined(const std::string& script) {
    std::string lower(script);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t end = lower.find("</script");
    return end == std::string::npos ? script : script.substr(0, end);
}

} // namespace

const WebPage* WebPages::find(const std::string& url) const {
    auto it = pages_.find(url);
    return it == pages_.end() ? nullptr : &it->second;
}

void WebView::init(WebViewCallbacks callbacks) { callbacks_ = std::move(callbacks); }

bool WebView::isInitialized() {
    ++initPolls_;
    const int needed = WebPages::instance().initFrames;
    return needed >= 0 && framesAlive_ >= needed;
}

void WebView::update() { ++framesAlive_; }

void WebView::post(std::function<void(WebView&)> action) {
    Handle<WebView> self(*this);
    eng::post([self, action = std::move(action)] {
        if (WebView* view = self.get()) action(*view);
    });
}

void WebView::load(const std::string& url) {
    loads_.push_back(url);
    post([url](WebView& view) { view.arrive(url, 0); });
}

void WebView::arrive(const std::string& url, int hops) {
    if (callbacks_.onStarted) callbacks_.onStarted(url);
    const WebPage* page = WebPages::instance().find(url);
    std::string error;
    if (!page) error = "Cannot reach " + url;
    else if (!page->loadError.empty()) error = page->loadError;
    else if (!page->redirectTo.empty() && hops >= kMaxRedirects) error = "Too many redirects at " + url;
    if (!error.empty()) {
        if (callbacks_.onError) callbacks_.onError(error);
        return;
    }
    if (!page->redirectTo.empty()) {
        const std::string next = page->redirectTo;
        post([next, hops](WebView& view) { view.arrive(next, hops + 1); });
        return;
    }
    const WebPage copy = *page;
    post([copy](WebView& view) {
        view.url_ = copy.url;
        if (copy.httpStatus >= 400 && view.callbacks_.onHttpError)
            view.callbacks_.onHttpError(std::to_string(copy.httpStatus) + " " + copy.url);
        if (view.callbacks_.onLoaded) view.callbacks_.onLoaded(copy.url);
        for (const std::string& message : copy.postsOnLoad)
            view.post([message, from = copy.url](WebView& v) {
                if (v.callbacks_.onMessage) v.callbacks_.onMessage(message, from);
            });
    });
}

std::vector<std::string> WebView::execute(const std::string& script, bool& ran) const {
    std::vector<Token> tokens;
    std::vector<Statement> statements;
    ran = lex(inlined(script), tokens) && Parser(tokens).parse(statements);
    std::vector<std::string> posted;
    if (!ran) return posted;
    const WebPage* page = WebPages::instance().find(url_);
    for (const Statement& st : statements) {
        if (st.needle && !(page && page->hasBody && page->bodyText.find(*st.needle) != std::string::npos)) continue;
        posted.push_back(st.message);
    }
    return posted;
}

void WebView::runScript(const std::string& script) {
    ScriptRun run{url_, script, false, {}};
    run.posted = execute(script, run.ran);
    for (const std::string& message : run.posted)
        post([message, from = url_](WebView& v) {
            if (v.callbacks_.onMessage) v.callbacks_.onMessage(message, from);
        });
    scripts_.push_back(std::move(run));
}

} // namespace eng
