#pragma once
// A particle burst effect with a count: at a point, or at the first scene object with its tag.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"
#include "game/ui/BaseEffect.h"

namespace game {

class BurshEffect : public BaseEffect {
public:
    enum class CounterType { EmmisionValue = 0, EmmisionRepeat = 1 };

    CounterType counterType = CounterType::EmmisionValue;
    std::string pointTag;

    template <class V>
    void describe(V& v) {
        BaseEffect::describe(v);
        v("counterType", counterType);
        v("pointTag", pointTag);
        v("countValue", countValue);
    }

    // Offset and auto-destroy on. A tag that no active object has keeps the given position.
    void Show(glm::vec3 position, int count);

protected:
    void SetupParticle(eng::ParticleSystem* particle) override;

private:
    int countValue = 5;
};

} // namespace game

template <>
struct eng::EnumNames<game::BurshEffect::CounterType> {
    static constexpr std::array<std::pair<std::string_view, game::BurshEffect::CounterType>, 2> values{{
        {"EmmisionValue", game::BurshEffect::CounterType::EmmisionValue},
        {"EmmisionRepeat", game::BurshEffect::CounterType::EmmisionRepeat},
    }};
};
