#pragma once
// Fits a screen's panel to the screen less a fixed inset (72 px off the top), whatever the device
// reports.
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

class SafeAreaUtils {
public:
    struct Inset {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    eng::Handle<eng::RectTransform> _panel;

    template <class V>
    void describe(V& v) {
        v("_panel", _panel);
    }

    void RefreshSafeArea();
    static Inset GetDeviceSafeArea() { return Inset{0, 0, 0, 72}; }
    // Sets the panel's anchors to the area as shares of the screen.
    void ApplySafeArea(const eng::Rect& area);
};

} // namespace game
