#pragma once
// What the covered-screen refresh and the scene-root layer need of a basic screen, and the
// notification raised each time a basic screen ends its appear phase.
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace game {

class IBasicScr {
public:
    virtual ~IBasicScr() = default;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsAppearing() const = 0;
    virtual bool CoverScreenUnder() const = 0;

    // Raised with the screen each time a basic screen has appeared.
    static eng::Event<IBasicScr&>& OnPageAppeared();
    static void Internal_OnPageAppearedInvoke(IBasicScr& screen) { OnPageAppeared().raise(screen); }

    // Shows the top screen when asked, then walks down from the screen under it, hiding what a
    // covering screen above lies over and showing the rest, until a screen is already right.
    static void RefreshCoveredScreens(bool showTop);
    // Makes every push and pop refresh the covered screens, with the top shown.
    static void SubscribeCoveredRefresh();

private:
    struct Events : eng::Subsystem {
        eng::Event<IBasicScr&> pageAppeared;
    };
};

} // namespace game
