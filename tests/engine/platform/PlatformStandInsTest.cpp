// The phone-platform stand-ins on their own: answers in a later frame, the remote-configuration
// file reader, and the scripted web's redirects and page-script rules.
#include <gtest/gtest.h>

#include "engine/platform/AnalyticsBackend.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/WebView.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

class PlatformStandInsTest : public spytest::EngineTest {};

// The backend's answer is scripted before the request. The task is still open when the call
// returns, and running one frame completes it with that status, so callers must be ready to wait.
TEST_F(PlatformStandInsTest, AnswersArriveInALaterFrameNeverInsideTheCall) {
    auto& backend = eng::AnalyticsBackend::instance();
    backend.dependencyStatus = eng::DependencyStatus::UnavailableMissing;
    eng::Task<eng::DependencyStatus> check = backend.checkAndFixDependencies();
    EXPECT_FALSE(check.done());
    frames(1);
    ASSERT_TRUE(check.succeeded());
    EXPECT_EQ(*check.state()->value, eng::DependencyStatus::UnavailableMissing);
}

TEST_F(PlatformStandInsTest, TheRemoteFileTakesFlatBooleansNumbersAndTextsOnly) {
    eng::RemoteValues values;
    std::string error;
    ASSERT_TRUE(eng::RemoteConfig::decode(R"({"a": true, "b": -7, "c": 0.25, "d": "x"})", values, error));
    // A whole number is expected back as int64_t and 0.25 as a double, so the reader keeps the two
    // number kinds apart.
    EXPECT_EQ(values, (eng::RemoteValues{{"a", true}, {"b", int64_t{-7}}, {"c", 0.25}, {"d", std::string("x")}}));
    // The refused inputs are no text, a top level that is not an object, a null value, a nested
    // array and an object cut off before its brace. On the first pass values still holds the four
    // entries decoded above, so the check for emptiness shows that a failed decode clears earlier
    // results.
    for (const char* bad : {"", "null", "{\"a\": null}", "{\"a\": [1]}", "{\"a\": 1", "\"text\""}) {
        EXPECT_FALSE(eng::RemoteConfig::decode(bad, values, error)) << bad;
        EXPECT_TRUE(values.empty());
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(eng::RemoteConfig::decode(std::string(eng::RemoteConfig::MaxBytes + 1, ' '), values, error));
}

TEST_F(PlatformStandInsTest, ARedirectLoopEndsInALoadError) {
    // The last field is the address a page redirects to. These two pages point at each other, so
    // following them would never end without a limit.
    eng::WebPages::instance().add({"https://a.example/", {}, true, 200, {}, "https://b.example/"});
    eng::WebPages::instance().add({"https://b.example/", {}, true, 200, {}, "https://a.example/"});
    auto& view = eng::Scene::instance().createObject("View").addComponent<eng::WebView>();
    std::vector<std::string> errors;
    // The second callback receives load errors. It writes to errors by reference, so that vector
    // has to outlive the frames run below.
    view.init({{}, [&](const std::string& e) { errors.push_back(e); }, {}, {}, {}});
    view.load("https://a.example/");
    frames(30);
    // The whole loop is reported once, not once per hop.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Too many redirects"), std::string::npos);
}

// One script and its expected outcome. Running and posting are separate results: a condition that
// is false still counts as run, with no posts.
struct ScriptCase {
    const char* script;
    bool runs;
    size_t posts;
};

// The fixture already brings a gtest Test base, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class PageScriptTest : public PlatformStandInsTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(PageScriptTest, OnlyTheTwoStatementFormsRunAndAScriptEndCutsTheScript) {
    eng::WebPages::instance().add({"https://a.example/", "hello world"});
    auto& view = eng::Scene::instance().createObject("View").addComponent<eng::WebView>();
    view.load("https://a.example/");
    // The page needs frames to load, and the conditions in the scripts look into its text.
    frames(3);
    view.runScript(GetParam().script);
    EXPECT_EQ(view.scripts().back().ran, GetParam().runs);
    EXPECT_EQ(view.scripts().back().posted.size(), GetParam().posts);
}

// In "hello world" indexOf finds 'world' at 6, so the post happens, while 'moon' gives -1 and
// nothing is posted. The script with \x77 must be unescaped first: 0x77 is 'w', which again makes
// 'world'. A closing script tag ends the script even inside quotes, so the second post in that
// case is lost too. A raw line break within a string, an unknown call and a missing final
// semicolon each stop the script from running.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageScriptTest,
    ::testing::Values(ScriptCase{"spy.postMessage('a'); spy.postMessage(\"b\");", true, 2},
                      ScriptCase{"if (document.body && document.body.innerText.indexOf('world') >= 0) "
                                 "spy.postMessage('found');",
                                 true, 1},
                      ScriptCase{"if (document.body && document.body.innerText.indexOf('\\x77orld') >= 0) "
                                 "spy.postMessage('found');",
                                 true, 1},
                      ScriptCase{"if (document.body && document.body.innerText.indexOf('moon') >= 0) "
                                 "spy.postMessage('found');",
                                 true, 0},
                      ScriptCase{"spy.postMessage('a</script>'); spy.postMessage('b');", false, 0},
                      ScriptCase{"spy.postMessage('line\nend');", false, 0}, ScriptCase{"alert(1);", false, 0},
                      ScriptCase{"spy.postMessage('a')", false, 0}));

} // namespace
