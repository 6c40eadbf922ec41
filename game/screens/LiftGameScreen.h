#pragma once
// The screen shown while the player rides the lift between two floors. It has room for consumable
// offers, but none are offered, so it closes itself half a second after it opened, through a fade.
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"
#include "engine/tasks/Task.h"
#include "game/screens/GameScreen.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/UIStates.h"

namespace game {

class LiftGameScreen : public BasicScreen<GameScreen> {
public:
    enum class State { Empty = 0, Select = 1, Selected = 2 };

    static constexpr int kCloseDelayMs = 500;

    UIStates<State> states;
    bool isVariantSelected = false;

    template <class V>
    void describe(V& v) {
        BasicScreen<GameScreen>::describe(v);
        v("states", states);
    }

    // Closes this screen through the layer's fade, only while it is the active top screen.
    void OnNextButton();
    // The back key does nothing on the lift.
    void OnAndroidBack() override {}

protected:
    void Prepare() override;

private:
    static eng::Task<void> CloseAfterDelay(eng::Handle<LiftGameScreen> self);
};

} // namespace game

template <>
struct eng::EnumNames<game::LiftGameScreen::State> {
    using T = game::LiftGameScreen::State;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"Empty", T::Empty}, {"Select", T::Select}, {"Selected", T::Selected}}};
};
