// Speed of the game's UI framework: rebuilding a list of item views from the default item template
// (with its layout), and pushing and popping a basic screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Paths.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/SimpleItemView.h"
#include "game/ui/UIDefaults.h"

namespace {

struct Nothing {};
class BenchScreen : public game::BasicScreen<Nothing> {};

game::SimpleNavigation& loadNavigation() {
    eng::Engine::reset();
    eng::Log::clearSinks();
    eng::Paths::setDataPath(SPY_DATA_DIR);
    game::UIDefaults::Load();
    game::SimpleNavigation* nav = nullptr;
    eng::Scene::instance().load([&] {
        nav = eng::instantiate(*eng::Assets::instance().findTemplate("UINavigation")).getComponent<game::SimpleNavigation>();
    });
    return *nav;
}

} // namespace

// SetModeles with N items on a grid: every old view goes, N new ones are made and laid out.
static void BM_SimpleListRebuild(benchmark::State& state) {
    game::SimpleNavigation& nav = loadNavigation();
    eng::Object& content = eng::createObject("Grid");
    content.setParent(&nav.Content().object(), false);
    auto& grid = content.addComponent<eng::GridLayoutGroup>();
    grid.rectTransform().setSizeDelta({1000, 2000});
    game::SimpleList list;
    list.contentHolder = eng::Handle<eng::RectTransform>(grid.rectTransform());
    list.itemPattern = eng::Handle<game::SimpleItemView>(eng::Assets::instance().findTemplate<game::SimpleItemView>("UISimpleItemView"));
    std::vector<std::shared_ptr<game::SimpleItemData>> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(std::make_shared<game::SimpleItemData>("x1", "", "coin"));
    for (auto _ : state) list.SetModeles(items);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    eng::Engine::reset();
}
BENCHMARK(BM_SimpleListRebuild)->Arg(10)->Arg(50);

// A push, a pop without animation and the frame that destroys the popped screen.
static void BM_PushPopFrame(benchmark::State& state) {
    game::SimpleNavigation& nav = loadNavigation();
    eng::Object& t = *eng::Assets::instance().findTemplate("UIBasicScreen");
    t.addComponent<BenchScreen>();
    nav.RegisterScreens({eng::Handle<eng::Object>(t)});
    auto model = std::make_shared<Nothing>();
    auto& loop = eng::Loop::instance();
    for (auto _ : state) {
        nav.Push<BenchScreen>(model);
        benchmark::DoNotOptimize(nav.PopLast(false));
        loop.step(1.0f / 60.0f);
    }
    eng::Engine::reset();
}
BENCHMARK(BM_PushPopFrame);
