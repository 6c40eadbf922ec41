#pragma once
// Names of the view-cone enumerations in designer data ("quality": "Normal", ...). Include it
// wherever a view-cone type is read from data.
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/FieldOfViewQuality.h"
#include "game/fov/ObjectDetectorBase.h"

namespace eng {

template <>
struct EnumNames<game::FieldOfViewQuality> {
    using Q = game::FieldOfViewQuality;
    static constexpr std::array<std::pair<std::string_view, Q>, 6> values{{
        {"Potato", Q::Potato},
        {"Mobile", Q::Mobile},
        {"Low", Q::Low},
        {"Normal", Q::Normal},
        {"High", Q::High},
        {"Ultra", Q::Ultra},
    }};
};

template <>
struct EnumNames<game::UpdateMode> {
    using M = game::UpdateMode;
    static constexpr std::array<std::pair<std::string_view, M>, 6> values{{
        {"EveryUpdateWithPause", M::EveryUpdateWithPause},
        {"EveryUpdateUnscaled", M::EveryUpdateUnscaled},
        {"UpdateSkippingWithPause", M::UpdateSkippingWithPause},
        {"UpdateSkippingUnscaled", M::UpdateSkippingUnscaled},
        {"OnTimeWithPause", M::OnTimeWithPause},
        {"OnTimeUnscaled", M::OnTimeUnscaled},
    }};
};

template <>
struct EnumNames<game::ObjectDetectorBase::DetectorType> {
    using T = game::ObjectDetectorBase::DetectorType;
    static constexpr std::array<std::pair<std::string_view, T>, 2> values{{
        {"Simple", T::Simple},
        {"SeparateLayers", T::SeparateLayers},
    }};
};

template <>
struct EnumNames<game::DetectableObject::DetectableType> {
    using T = game::DetectableObject::DetectableType;
    static constexpr std::array<std::pair<std::string_view, T>, 2> values{{
        {"HumanLike", T::HumanLike},
        {"ItemLike", T::ItemLike},
    }};
};

template <>
struct EnumNames<game::DetectableObject::DetectionRateType> {
    using T = game::DetectableObject::DetectionRateType;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{{
        {"Constant", T::Constant},
        {"Linear", T::Linear},
        {"Zones", T::Zones},
    }};
};

} // namespace eng
