/*
 * Keeps the visibility of stacked screens in line with what lies above them, reading the
 * navigation stack with its last entry as the top.
 */
#include "game/ui/IBasicScr.h"

#include "engine/core/Log.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

eng::Event<IBasicScr&>& IBasicScr::OnPageAppeared() { return eng::Engine::get<Events>().pageAppeared; }

void IBasicScr::RefreshCoveredScreens(bool showTop) {
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    if (!navigation) return;
    const std::vector<IUIScreen*> stack = navigation->NavigationStack();
    if (stack.empty()) return;
    bool hide = false;
    if (auto* top = dynamic_cast<IBasicScr*>(stack.back())) {
        if (showTop) top->SetVisible(true);
        // A top screen that is still appearing does not hide those under it yet.
        hide = top->IsAppearing() ? false : top->CoverScreenUnder();
    }
    for (size_t i = stack.size() - 1; i-- > 0;) {
        auto* screen = dynamic_cast<IBasicScr*>(stack[i]);
        // Visible() equal to hide means the screen is in the wrong state. With A, B, C all visible
        // and C covering, B and then A are hidden; once set, hide stays true further down.
        if (!screen || screen->Visible() != hide) break;
        screen->SetVisible(!hide);
        hide = hide || screen->CoverScreenUnder();
    }
}

void IBasicScr::SubscribeCoveredRefresh() {
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    if (!navigation) {
        eng::Log::warning("Covered screens: no navigation to follow");
        return;
    }
    navigation->OnChangeLastScreen.add([] { RefreshCoveredScreens(true); });
}

} // namespace game
