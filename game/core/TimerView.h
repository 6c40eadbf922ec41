#pragma once
// The view of a countdown: its time left as text, refreshed every 0.5 s of game time, and a
// finished state that turns true (running the model's finish action once) when it reaches zero.
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/TimeHelpers.h"
#include "game/core/TimerData.h"
#include "game/core/UpdateTimeout.h"
#include "game/ui/UIStates.h"
#include "game/ui/UIView.h"

namespace game {

class TimerView : public UIView<TimerData> {
public:
    eng::Handle<eng::Text> timeText;
    UIStates<bool> finishedState;
    bool useSeconds = false;
    bool useSingleFormat = false;
    TimeHelpers::TimeToTextSingleFormat singleFormat = TimeHelpers::TimeToTextSingleFormat::Short;

    template <class V>
    void describe(V& v) {
        UIView<TimerData>::describe(v);
        v("timeText", timeText);
        v("finishedState", finishedState);
        v("useSeconds", useSeconds);
        v("useSingleFormat", useSingleFormat);
        v("singleFormat", singleFormat);
    }

    void update() override;

protected:
    void Prepare() override;
    void Refresh() override;

private:
    UpdateTimeout updateTimeout{0.5f};
};

} // namespace game

template <>
struct eng::EnumNames<game::TimeHelpers::TimeToTextSingleFormat> {
    using F = game::TimeHelpers::TimeToTextSingleFormat;
    static constexpr std::array<std::pair<std::string_view, F>, 4> values{{
        {"Short", F::Short},
        {"Middle", F::Middle},
        {"Long", F::Long},
        {"TowLines", F::TowLines},
    }};
};
