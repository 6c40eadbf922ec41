// The services' default designer data: the web-view screen built from its template shows its
// success objects, and the services object starts with no ad provider and no built-in key.
#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/platform/AnalyticsBackend.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Screen.h"
#include "game/services/ServicesDefaults.h"
#include "game/services/ads/AdProviderSettings.h"
#include "game/services/ads/BaseAdManager.h"
#include "game/services/analytics/GameAnalyticsManager.h"
#include "game/services/webview/WebViewScreen.h"
#include "game/ui/UIDefaults.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

class ServicesDataTest : public spytest::EngineTest {
protected:
    // The engine is set up first, then the templates are loaded, because the tests dereference the
    // results of findTemplate directly.
    void SetUp() override {
        EngineTest::SetUp();
        UIDefaults::Load();
        ServicesDefaults::Load();
    }
};

TEST_F(ServicesDataTest, TheWebViewScreenTemplateShowsItsSuccessObjectsAndClosesItself) {
    // A fixed size, set before the screen is built, so that the web view's margins can be compared
    // with exact numbers.
    eng::Screen::setSize(1000, 2000);
    // The goal text is only a part of the page's content: "Done: FORM SUBMITTED" contains the
    // trigger "FORM SUBMITTED", and that is enough to reach the goal.
    eng::WebPages::instance().add({"https://forms.example.com/f", "Done: FORM SUBMITTED"});
    SimpleNavigation* nav = nullptr;
    eng::Scene::instance().load([&] {
        nav = eng::instantiate(*eng::Assets::instance().findTemplate("UINavigation")).getComponent<SimpleNavigation>();
    });
    // The screen's template must be registered before Push can create it by its type.
    nav->RegisterScreens({eng::Handle<eng::Object>(*eng::Assets::instance().findTemplate("WebViewScreen"))});
    auto intent = std::make_shared<WebIntent>();
    intent->url = "https://forms.example.com/f";
    intent->triggerGoalContent = "FORM SUBMITTED";
    // A handle instead of a plain pointer, because the screen destroys itself during the test and
    // the last check has to see that without touching a dead object.
    eng::Handle<WebViewScreen> s(*nav->Push<WebViewScreen>(intent));
    ASSERT_TRUE(s->WebView());
    EXPECT_EQ(s->WebView()->margins(), (eng::WebViewMargins{20, 100, 20, 200}));
    frames(20);
    ASSERT_TRUE(s->IsGoalResult());
    // Checked while the screen is still open: the success objects are shown first, and the screen
    // closes only in the three seconds that follow.
    for (size_t i = 0; i < s->object().childCount(); ++i) EXPECT_TRUE(s->object().child(i).activeSelf());
    eng::Loop::instance().run(3.0f);
    EXPECT_FALSE(s);
    EXPECT_EQ(log->count(eng::LogLevel::Warning), 0u);
}

TEST_F(ServicesDataTest, TheServicesObjectStartsWithoutAnAdProviderAndWithEmptyNetworkKeys) {
    eng::Scene::instance().load([] { eng::instantiate(*eng::Assets::instance().findTemplate("Services")); });
    frames(5);
    ASSERT_NE(GameAnalyticsManager::Instance(), nullptr);
    // One analytics provider is present by default, in contrast to advertising, where having none
    // is reported once as an error.
    EXPECT_EQ(GameAnalyticsManager::Instance()->Providers().size(), 1u);
    EXPECT_EQ(log->count(eng::LogLevel::Error, "AD INITIALISE FAIL. NO PROVIDER AVAILABLE!"), 1u);
    // The missing ad provider leaves the banner state at OFF and not at some state in between, so
    // code watching the value is not kept waiting.
    EXPECT_EQ(BaseAdManager::Instance()->bannerShowed.Value(), BoolWithProccess::OFF);
    ASSERT_NE(AdMobAdProvider::Instance(), nullptr);
    EXPECT_TRUE(AdMobAdProvider::Instance()->GetIDs().AppID.empty());
    EXPECT_TRUE(ApplovinMAXAdProvider::Instance()->settings.sdkKey.empty());
    EXPECT_TRUE(eng::AnalyticsBackend::instance().collectionEnabled());
}

} // namespace
