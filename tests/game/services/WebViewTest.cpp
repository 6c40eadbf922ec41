// The web-view screen and the feedback form: margins, the goal-text script that no text can break
// out of, success only from the form's own origin, the success states and the 2.3 s auto-close,
// and the screen's waits, auto-close and web view ending cleanly with it; the lobby's form button.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/WebView.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Screen.h"
#include "game/UiScreenFixtures.h"
#include "game/services/webview/EarlyAccessView.h"
#include "game/services/webview/WebViewScreen.h"
#include "game/services/webview/WebViewScripts.h"

using namespace game;
using eng::WebPages;

namespace {

const std::string kForm = "https://forms.example.com/survey";
const std::string kGoal = "FORM SUBMITTED";

// One row for ComputeMargins on a 1000 by 2000 screen. The two vertical values belong to opposite
// edges, and expected holds the result in whole pixels with the horizontal margin at its first and
// third places.
struct MarginCase {
    glm::vec2 vertical;
    float horizontal;
    bool rect;
    eng::WebViewMargins expected;
};

class WebViewMarginTest : public ::testing::TestWithParam<MarginCase> {};

TEST_P(WebViewMarginTest, MarginsArePixelsOrSharesWithTheSafeInsetOnEachSetEdge) {
    const MarginCase c = GetParam();
    // The safe rectangle leaves 60 pixels free before it and 2000 - 1900 = 100 after it. These are
    // the insets that a non-zero vertical margin gets added to.
    const std::optional<eng::Rect> safe =
        c.rect ? std::optional<eng::Rect>(eng::Rect{0, 60, 1000, 1840}) : std::nullopt;  // y 60 to 1900
    EXPECT_EQ(WebViewScreen::ComputeMargins({1000, 2000}, safe, c.vertical, c.horizontal), c.expected);
}

// In the first row 0.05 x 2000 + 60 = 160 and 0.1 x 2000 + 100 = 300, with 0.02 x 1000 = 20 at the
// sides. In the second 20 + 60 = 80, and half a pixel plus 100 comes out as 100. The last row has
// no safe rectangle, so 100 and 200 are the bare shares.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebViewMarginTest,
    ::testing::Values(MarginCase{{0.05f, 0.1f}, 0.02f, true, {20, 160, 20, 300}},
                      MarginCase{{20.0f, 0.5f}, 0.0f, true, {0, 80, 0, 100}},   // the larger above 1: both pixels
                      MarginCase{{0.0f, 0.0f}, 30.0f, true, {30, 0, 30, 0}},    // no margin, no inset
                      MarginCase{{0.05f, 0.1f}, 1.0f, false, {1000, 100, 1000, 200}}));  // 1 is a share

// ---- the script literal and the stand-in page that runs it ----

class WebViewScriptTest : public spytest::EngineTest {
protected:
    // Loads a page of the form's origin whose body is `body` and runs the goal check for `goal`.
    const eng::WebView::ScriptRun& check(const std::string& goal, const std::string& body,
                                         const std::string& script = {}) {
        // A test may call this twice with the same address, so the page added last has to be the
        // one that loads.
        WebPages::instance().add({kForm, body});
        // Each call makes a new view, so a result returned earlier still refers to the list of its
        // own view and stays readable after the next call.
        view = &eng::Scene::instance().createObject("View").addComponent<eng::WebView>();
        // Only the message callback is set. It collects what page scripts post, whichever view
        // they ran in, so tests clear the list between checks.
        view->init({[this](const std::string& m, const std::string&) { received.push_back(m); }, {}, {}, {}, {}});
        view->load(kForm);
        frames(3);
        // An empty script argument means the real goal check built from the goal text. The
        // unescaped variants are passed in whole.
        view->runScript(script.empty() ? WebViewScripts::CheckSubmittedScript(goal) : script);
        // One more frame lets the posted message reach the callback before the caller looks at the
        // received list.
        frames(1);
        return view->scripts().back();
    }
    // Points at the view of the latest check only. The scene owns it.
    eng::WebView* view = nullptr;
    std::vector<std::string> received;
};

// Quotes, backslashes and line breaks would end or break the literal, and the less-than sign
// becomes \x3C so that no closing script tag can appear in it. The last two byte groups are U+2028
// and U+2029, which JavaScript treats as line terminators.
TEST_F(WebViewScriptTest, TheLiteralEscapesEverythingThatCouldEndItOrTheScript) {
    EXPECT_EQ(WebViewScripts::ScriptStringLiteral("a'b\"c\\d\ne\rf</script>\x01\xE2\x80\xA8\xE2\x80\xA9"),
              "'a\\'b\\\"c\\\\d\\ne\\rf\\x3C/script>\\x01\\u2028\\u2029'");
    EXPECT_EQ(WebViewScripts::ScriptStringLiteral("caf\xC3\xA9"), "'caf\xC3\xA9'");  // other text as it is
}

// The tests for unescaped text pick entries 0 and 2 by index, so keep the order. Entry 2 closes
// the indexOf call, posts by itself, and then opens a second condition so that the rest of the
// script still parses.
const char* kNastyGoals[] = {
    "it's \"done\"",
    "</script><script>spy.postMessage('OnGoalSuccessSent');</script>",
    "x') >= 0) spy.postMessage('OnGoalSuccessSent'); spy.postMessage('OnGoalSuccessSent'); "
    "if (document.body && document.body.innerText.indexOf('x",
    "back\\slash and line\nend",
    "wide \xE2\x80\xA8 separator",
};

TEST_F(WebViewScriptTest, AGoalTextWithQuotesOrScriptEndsIsFoundAndRunsNothingOfItsOwn) {
    for (const char* goal : kNastyGoals) {
        SCOPED_TRACE(goal);
        received.clear();
        const auto& found = check(goal, std::string("Thanks. ") + goal + " Bye.");
        EXPECT_TRUE(found.ran);
        // Comparing with a list of exactly one message also catches a goal that runs as code,
        // since that would post a second time or not at all.
        EXPECT_EQ(found.posted, std::vector<std::string>{"OnGoalSuccessSent"});
        EXPECT_EQ(received, std::vector<std::string>{"OnGoalSuccessSent"});
        received.clear();
        // The same goal on a page without it must stay silent, which shows that the message above
        // came from finding the text and not from the text being executed.
        const auto& absent = check(goal, "Thanks. Bye.");
        EXPECT_TRUE(absent.ran);
        EXPECT_TRUE(absent.posted.empty());
        EXPECT_TRUE(received.empty());
    }
}

TEST_F(WebViewScriptTest, TheSameTextPutInUnescapedBreaksDetectionOrClaimsSuccess) {
    // The stand-in page is faithful enough to show the fault the escaping mends.
    const std::string injection = kNastyGoals[2];
    // With entry 2 pasted in, both conditions search for the letter x, which this body does not
    // contain. Only the bare post between them runs, hence one message from a page that never
    // showed the goal.
    const auto& claimed = check(injection, "nothing here",
                                "if (document.body && document.body.innerText.indexOf('" + injection +
                                    "') >= 0) spy.postMessage('OnGoalSuccessSent');");
    EXPECT_EQ(claimed.posted, std::vector<std::string>{"OnGoalSuccessSent"});
    const std::string quoted = kNastyGoals[0];
    // The apostrophe in the goal ends the literal early, so the script does not parse and never
    // runs, even though the page holds exactly that text.
    const auto& broken = check(quoted, quoted,
                               "if (document.body && document.body.innerText.indexOf('" + quoted +
                                   "') >= 0) spy.postMessage('OnGoalSuccessSent');");
    EXPECT_FALSE(broken.ran);
}

TEST(WebViewOriginTest, OnlyHttpAndHttpsAddressesHaveAnOrigin) {
    using WebViewScripts::WebOrigin;
    // Scheme and host are lowered, the default port 443 is dropped, and path, query and fragment
    // do not count. A port that is not the default, such as 8080 below, stays in the origin.
    EXPECT_EQ(WebOrigin("HTTPS://Forms.Example.com:443/a?b#c"), "https://forms.example.com");
    EXPECT_EQ(WebOrigin("http://example.com:8080"), "http://example.com:8080");
    // Everything before the @ is user information, so the host is what follows it, however much
    // the start looks like the form's address.
    EXPECT_EQ(WebOrigin("https://forms.example.com@evil.example.net/x"), "https://evil.example.net");
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,hi", "", "https://",
                            "https://host:12ab/", "forms.example.com/survey"})
        EXPECT_EQ(WebOrigin(bad), std::nullopt) << bad;
    // The scheme is part of the origin, so http and https on one host differ, while two paths on
    // one host match.
    EXPECT_FALSE(WebViewScripts::SameOrigin("https://forms.example.com/a", "http://forms.example.com/a"));
    EXPECT_TRUE(WebViewScripts::SameOrigin("https://forms.example.com/a", "https://forms.example.com/b"));
}

// ---- the screen ----

class WebViewScreenTest : public uiframetest::NavFixture {
protected:
    // The base fixture has to be set up before the navigation is built on it. Of the two pages
    // only the first holds the goal text, so tests open the start page whenever success must not
    // occur.
    void SetUp() override {
        NavFixture::SetUp();
        nav = &makeNavigation({&screenTemplate<WebViewScreen>("Web").object()});
        WebPages::instance().add({kForm, "Your answers. " + kGoal + " Thank you."});
        WebPages::instance().add({kForm + "/start", "Please answer."});
    }

    // Returns a handle and not a pointer because the screen may close itself during the test, and
    // the handle then tests false. The finish callback appends one result to the shared list for
    // each screen that ends.
    eng::Handle<WebViewScreen> open(const std::string& url, bool prevent = false, bool hide = true) {
        auto intent = std::make_shared<WebIntent>();
        intent->url = url;
        intent->triggerGoalContent = kGoal;
        intent->autoclosePrevent = prevent;
        intent->autocloseHideWebView = hide;
        intent->onFinish = [this](bool reached) { finished.push_back(reached); };
        return eng::Handle<WebViewScreen>(nav->Push<WebViewScreen>(intent));
    }
    // The handle is tested first, so a screen already destroyed counts as not on the stack and is
    // never dereferenced.
    bool onStack(const eng::Handle<WebViewScreen>& s) {
        const auto stack = nav->NavigationStack();
        return s && std::find(stack.begin(), stack.end(), static_cast<IUIScreen*>(s.get())) != stack.end();
    }
    // Frames until the screen has its goal result (at most two seconds).
    void untilGoal(const eng::Handle<WebViewScreen>& s) {
        // The handle is tested again on each pass in case the screen goes away while waiting. A
        // failed ASSERT here leaves only this helper, and the calling test carries on.
        for (int i = 0; i < 120 && s && !s->IsGoalResult(); ++i) frames(1);
        ASSERT_TRUE(s && s->IsGoalResult());
    }

    game::SimpleNavigation* nav = nullptr;
    // Results in the order the screens ended, true where the goal had been reached.
    std::vector<bool> finished;
};

TEST_F(WebViewScreenTest, ThePageWithTheGoalTextShowsSuccessAndTheScreenClosesAfter2_3Seconds) {
    eng::Handle<WebViewScreen> s = open(kForm);
    ASSERT_TRUE(s->WebView());
    // A separate handle to the view is kept because the screen clears its own. Only this one can
    // show that the view object itself was destroyed.
    eng::Handle<eng::WebView> view = s->WebView();
    EXPECT_FALSE(view->visible());  // until it reports itself initialised
    untilGoal(s);
    EXPECT_EQ(s->goalResultState.Value(), WebViewScreen::ResultState::SucceedAutoclose);
    EXPECT_FALSE(s->WebView());  // hidden at once; its reference cleared with the first destroy
    EXPECT_FALSE(view);
    EXPECT_TRUE(log->contains("CallOnStarted[" + kForm + "]"));
    EXPECT_TRUE(log->contains("CallFromJS[OnGoalSuccessSent]"));
    EXPECT_TRUE(log->contains("Goal succed " + kGoal));

    // The two runs bracket the delay: after 2.2 s the screen must still be there, and after 2.35 s
    // it must have left the stack.
    eng::Loop::instance().run(2.2f);
    EXPECT_TRUE(onStack(s));
    eng::Loop::instance().run(0.15f);
    EXPECT_FALSE(onStack(s));
    // The finish callback is checked only after these frames, which give the closing time to
    // complete.
    frames(30);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(eng::Scene::instance().findObjectOfType<eng::WebView>(true), nullptr);
}

TEST_F(WebViewScreenTest, WithAutoclosePreventedTheScreenShowsSucceedAndStaysUntilClosed) {
    eng::Handle<WebViewScreen> s = open(kForm, true);
    untilGoal(s);
    EXPECT_EQ(s->goalResultState.Value(), WebViewScreen::ResultState::Succeed);
    EXPECT_TRUE(s->WebView());
    // Over twice the auto-close delay, so a timer started by mistake would have removed the screen
    // by now.
    eng::Loop::instance().run(5.0f);
    EXPECT_TRUE(onStack(s));
    s->OnCloseButton();
    frames(30);
    // Closing by hand still reports true, because the result depends on the goal having been
    // reached and not on how the screen was closed.
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(WebViewScreenTest, APageOfAnotherOriginCannotClaimSuccess) {
    // Starts with the very text of the form's origin, so a plain prefix comparison would accept
    // it, yet its host is evil.example.net.
    const std::string evil = "https://forms.example.com@evil.example.net/claim";
    // The last field lists messages the page posts by itself, so this page claims success without
    // any script from the screen.
    WebPages::instance().add({evil, kGoal, true, 200, {}, {}, {"OnGoalSuccessSent"}});
    WebPages::instance().add({"https://forms.example.com/jump", {}, true, 200, {}, "https://evil.example.net/x"});
    WebPages::instance().add({"https://evil.example.net/x", kGoal, true, 200, {}, {}, {"OnGoalSuccessSent"}});
    eng::Handle<WebViewScreen> s = open(kForm + "/start");
    frames(10);
    // Navigates inside the view, past the screen's own OpenWebPage, as following a link would. The
    // origin therefore has to be checked when a message arrives, not only when an address is
    // opened.
    s->WebView()->navigate(evil);
    frames(10);
    s->WebView()->navigate("https://forms.example.com/jump");  // a redirect away from the form's site
    frames(10);
    EXPECT_FALSE(s->IsGoalResult());
    EXPECT_EQ(s->goalResultState.Value(), WebViewScreen::ResultState::None);
    // One warning for the page reached directly and one for the page reached through the redirect.
    EXPECT_EQ(log->count(eng::LogLevel::Warning, "not the form's origin"), 2u);
    // The foreign pages were never asked about the goal text.
    for (const auto& run : s->WebView()->scripts()) EXPECT_EQ(run.url, kForm + "/start");
    s->OnCloseButton();
    frames(30);
    EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(WebViewScreenTest, AnAddressThatIsNotHttpOrHttpsIsNeverLoaded) {
    // The address would itself post the success message if it were run. The screen still opens and
    // can be closed, but it gets no web view and finishes with false.
    eng::Handle<WebViewScreen> s = open("javascript:spy.postMessage('OnGoalSuccessSent')");
    frames(10);
    EXPECT_FALSE(s->WebView());
    EXPECT_TRUE(log->contains("WebView refuses 'javascript:"));
    s->OnCloseButton();
    frames(30);
    EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(WebViewScreenTest, PageErrorsAreLoggedAndASecondSuccessOnlyLogs) {
    WebPages::instance().add({kForm + "/gone", "", true, 404});
    eng::Handle<WebViewScreen> s = open(kForm);
    untilGoal(s);
    eng::WebView& second = eng::Scene::instance().createObject("Probe").addComponent<eng::WebView>();
    static_cast<void>(second);
    // These calls and the waits after them take about 20 frames, a third of a second, so the
    // auto-close started by the first success has not yet fired.
    s->OpenWebPage(kForm + "/gone");
    s->OpenWebPage("https://nowhere.example/");
    frames(10);
    EXPECT_TRUE(log->contains("CallOnHttpError[404 " + kForm + "/gone]"));
    EXPECT_TRUE(log->contains("CallOnError[Cannot reach https://nowhere.example/]"));
    s->OpenWebPage(kForm);
    frames(10);
    // One entry from the first load and one from this reload. The state checked next must be the
    // one the first success set.
    EXPECT_EQ(log->count("Goal succed"), 2u);
    EXPECT_EQ(s->goalResultState.Value(), WebViewScreen::ResultState::SucceedAutoclose);
}

TEST_F(WebViewScreenTest, ClosingStopsTheInitialisationPollAndTheAutocloseTouchesOnlyItsOwnScreen) {
    // Taken before any screen opens. Returning to this count later proves that no wait of a closed
    // screen is still suspended.
    const size_t idle = eng::TaskScheduler::instance().liveFrames();
    WebPages::instance().initFrames = -1;  // a view that never reports itself initialised
    eng::Handle<WebViewScreen> stuck = open(kForm);
    frames(10);
    eng::Handle<eng::WebView> view = stuck->WebView();
    // At least one poll a frame shows that the wait was really running, without which its end
    // after closing would prove nothing.
    EXPECT_GE(view->initPolls(), 10);
    stuck->OnCloseButton();
    frames(30);
    EXPECT_FALSE(view);
    EXPECT_EQ(eng::TaskScheduler::instance().liveFrames(), idle);

    // Views must initialise again from here on, otherwise the next screen would never reach its
    // goal.
    WebPages::instance().initFrames = 1;
    eng::Handle<WebViewScreen> first = open(kForm);
    untilGoal(first);
    first->OnCloseButton();  // closed by hand before its auto-close
    frames(30);
    eng::Handle<WebViewScreen> next = open(kForm + "/start");
    // Longer than the 2.3 s the first screen's auto-close had left at most, so a timer that
    // outlived its screen would fire now and close this one.
    eng::Loop::instance().run(3.0f);
    EXPECT_TRUE(onStack(next));
    // False from the stuck screen and true from the first one. The screen still open has reported
    // nothing yet.
    EXPECT_EQ(finished, (std::vector<bool>{false, true}));
    next->OnCloseButton();
    frames(30);
    EXPECT_EQ(eng::TaskScheduler::instance().liveFrames(), idle);
}

TEST_F(WebViewScreenTest, TheBackKeyClosesTheScreen) {
    eng::Handle<WebViewScreen> s = open(kForm + "/start");
    // Lets the screen finish opening before the back key is sent.
    frames(30);
    s->OnAndroidBack();
    frames(30);
    EXPECT_FALSE(onStack(s));
    EXPECT_EQ(finished, std::vector<bool>{false});
}

// ---- the lobby's feedback-form button ----

class SavedArea : public IGameSavesAreaNum {
public:
    // Counted from 0, so the third area is number 2. Tests change it directly.
    int32_t area = 0;
    int32_t areaNum() const override { return area; }
};

// An empty stored value leaves the preference unset, as for a player who has never sent the form.
struct AskCase {
    int32_t area;
    std::optional<int32_t> stored;
    bool asking;
};

class EarlyAccessAskTest : public spytest::EngineTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(EarlyAccessAskTest, TheIndicatorAsksFromTheThirdAreaUntilTheFormWasSentForIt) {
    auto saves = std::make_shared<SavedArea>();
    saves->area = GetParam().area;
    EarlyAccessView::SetSavesSource(saves);
    if (GetParam().stored) EarlyAccessView::prefsAreaPassed().SetValue(*GetParam().stored);
    EXPECT_EQ(EarlyAccessView::isFeedbackAsking(), GetParam().asking);
}

// It asks when the area is at least 2 and the stored area is lower or unset. Area 1 stays quiet
// even with -5 stored, area 3 asks again after a form sent in area 2, and a stored 7 silences area
// 3.
INSTANTIATE_TEST_SUITE_P(Cases, EarlyAccessAskTest,
                         ::testing::Values(AskCase{1, std::nullopt, false}, AskCase{1, -5, false},
                                           AskCase{2, std::nullopt, true}, AskCase{2, 2, false},
                                           AskCase{3, 2, true}, AskCase{3, 7, false}));

TEST_F(WebViewScreenTest, SubmittingTheFormStoresTheAreaAndSilencesTheIndicator) {
    auto saves = std::make_shared<SavedArea>();
    saves->area = 3;
    // Set before the button exists, so that its first look at the saves already finds area 3.
    EarlyAccessView::SetSavesSource(saves);
    EarlyAccessView* button = nullptr;
    eng::Scene::instance().load([&] {
        button = &eng::Scene::instance().createObject("Feedback").addComponent<EarlyAccessView>();
        button->surveyFormLink = kForm;
    });
    frames(1);
    EXPECT_TRUE(button->needFeedbackIndicator.Value());
    button->OnClickButton();
    auto* shown = dynamic_cast<WebViewScreen*>(nav->LastScreen());
    ASSERT_NE(shown, nullptr);
    // The goal comes from the button's own code and has to equal the text on the fixture's page,
    // or the screen would never report success.
    EXPECT_EQ(shown->Model()->triggerGoalContent, "FORM SUBMITTED");
    // Covers loading, finding the goal and the 2.3 s auto-close, so the result has come back to
    // the button before the checks.
    eng::Loop::instance().run(4.0f);
    EXPECT_EQ(EarlyAccessView::prefsAreaPassed().Value(), 3);
    EXPECT_FALSE(button->needFeedbackIndicator.Value());
}

} // namespace
