#pragma once
// A grid layout whose last, incomplete line can be centred: its cells shift by half the number of
// missing cells along the start axis.
#include "engine/ui/GridLayoutGroup.h"

namespace game {

class CustomGridLayoutGroup : public eng::GridLayoutGroup {
public:
    bool m_FlexebleLast = false;

    template <class V>
    void describe(V& v) {
        eng::GridLayoutGroup::describe(v);
        v("m_FlexebleLast", m_FlexebleLast);
    }

protected:
    void hashSettings(eng::LayoutHash& h) const override {
        eng::GridLayoutGroup::hashSettings(h);
        h.add(m_FlexebleLast);
    }
    float lineShift(int, int cellsInLine, int cellsPerLine) const override {
        if (!m_FlexebleLast || cellsInLine >= cellsPerLine) return 0.0f;
        return static_cast<float>(cellsPerLine - cellsInLine) * 0.5f;
    }
};

} // namespace game
