#pragma once
// A native web view laid over the game, as a component on its own scene object: created, given
// its callbacks and pixel margins, polled until initialised, shown, told to load an address and
// to run page scripts; pages talk back through the page-to-application bridge
// `spy.postMessage(text)`, which arrives with the address of the page that sent it.
//
// The stand-in browses a scripted web (WebPages): every address is a page with a body text, an
// HTTP status, a load error, a redirect or messages its own script posts once loaded. Page
// scripts are inlined as a <script> element, so "</script" ends them, and run in a tiny
// language of exactly these statements (whitespace free, strings in JavaScript syntax):
//   spy.postMessage(S);
//   if (document.body && document.body.innerText.indexOf(S) >= 0) spy.postMessage(S);
// Anything else is a syntax error: the script runs nothing, as a browser's would. Every callback
// arrives in a later frame.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace eng {

struct WebPage {
    std::string url{};
    std::string bodyText{};  // the body's visible text
    bool hasBody = true;
    int httpStatus = 200;                  // 400 and up reports an HTTP error
    std::string loadError{};                 // non-empty: the load fails with it
    std::string redirectTo{};                // non-empty: the load goes on there
    std::vector<std::string> postsOnLoad{};  // messages the page's own script sends
};

class WebPages : public Subsystem {
public:
    static WebPages& instance() { return Engine::get<WebPages>(); }
    void add(WebPage page) { pages_[page.url] = std::move(page); }
    const WebPage* find(const std::string& url) const;

    // Frames a new web view takes to report itself initialised; negative: never.
    int initFrames = 1;

private:
    std::map<std::string, WebPage> pages_;
};

struct WebViewCallbacks {
    std::function<void(const std::string& message, const std::string& pageUrl)> onMessage;
    std::function<void(const std::string& error)> onError;
    std::function<void(const std::string& error)> onHttpError;
    std::function<void(const std::string& url)> onLoaded;
    std::function<void(const std::string& url)> onStarted;
};

struct WebViewMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const WebViewMargins&) const = default;
};

class IWebView {
public:
    virtual ~IWebView() = default;
    /// Opaque, zoom allowed, the default user agent.
    virtual void init(WebViewCallbacks callbacks) = 0;
    virtual void setMargins(const WebViewMargins& margins) = 0;
    virtual bool isInitialized() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void load(const std::string& url) = 0;
    virtual void runScript(const std::string& script) = 0;
};

class WebView : public Component, public IWebView {
public:
    struct ScriptRun {
        std::string url;
        std::string script;
        bool ran = false;  // false: a syntax error, nothing ran
        std::vector<std::string> posted;
    };

    void init(WebViewCallbacks callbacks) override;
    void setMargins(const WebViewMargins& margins) override { margins_ = margins; }
    bool isInitialized() override;
    void setVisible(bool visible) override { visible_ = visible; }
    void load(const std::string& url) override;
    void runScript(const std::string& script) override;

    /// For tests: the user follows a link on the page.
    void navigate(const std::string& url) { load(url); }

    const WebViewMargins& margins() const { return margins_; }
    bool visible() const { return visible_; }
    const std::string& url() const { return url_; }
    const std::vector<std::string>& loads() const { return loads_; }
    const std::vector<ScriptRun>& scripts() const { return scripts_; }
    int initPolls() const { return initPolls_; }

    void update() override;

private:
    void post(std::function<void(WebView&)> action);
    void arrive(const std::string& url, int hops);
    std::vector<std::string> execute(const std::string& script, bool& ran) const;

    WebViewCallbacks callbacks_;
    WebViewMargins margins_;
    bool visible_ = false;
    int framesAlive_ = 0;
    int initPolls_ = 0;
    std::string url_;
    std::vector<std::string> loads_;
    std::vector<ScriptRun> scripts_;
};

} // namespace eng
