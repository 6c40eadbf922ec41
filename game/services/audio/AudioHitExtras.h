#pragma once
// What rides along with a sound: a haptic pulse fired with each play, and the pitch-streak window
// (seconds within which a replay climbs in pitch; 0 or less: no streak). Seen as AudioHit::Extras.
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"

namespace game {

class AudioHitExtras {
public:
    enum class HapticType { None = 0, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure };

    AudioHitExtras() = default;
    AudioHitExtras(float pitchLink, HapticType haptic) : PitchLink(pitchLink), Haptic(haptic) {}

    // The same haptic without the streak.
    AudioHitExtras WithoutPitch() const { return AudioHitExtras(0.0f, Haptic); }

    float PitchLink = 0.0f;
    HapticType Haptic = HapticType::None;

    template <class V>
    void describe(V& v) {
        v("PitchLink", PitchLink);
        v("Haptic", Haptic);
    }
};

} // namespace game

template <>
struct eng::EnumNames<game::AudioHitExtras::HapticType> {
    using H = game::AudioHitExtras::HapticType;
    static constexpr std::array<std::pair<std::string_view, H>, 7> values{{{"None", H::None},
                                                                          {"ImpactLight", H::ImpactLight},
                                                                          {"ImpactMedium", H::ImpactMedium},
                                                                          {"ImpactHeavy", H::ImpactHeavy},
                                                                          {"Success", H::Success},
                                                                          {"Warning", H::Warning},
                                                                          {"Failure", H::Failure}}};
};
