#pragma once
// Sizes its own rectangle to the minimum or preferred size of its content (its layout group or
// layout element), per axis.
#include "engine/ui/LayoutController.h"

namespace eng {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    template <class V>
    void describe(V& v) {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }

    void setLayout(int axis);

protected:
    void hashSettings(LayoutHash& h) const override;
};

} // namespace eng
