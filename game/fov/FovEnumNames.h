/*
 * Pairs text with enumerators by specialising EnumNames once per enumeration, each with a constant
 * table and no code or state of its own. The specialisations must be declared before the first use
 * that would instantiate the template for their type. Static constexpr members are implicitly
 * inline, so many source files can include the tables without duplicate definitions.
 */
#pragma once
// Names of the view-cone enumerations in designer data ("quality": "Normal", ...). Include it
// wherever a view-cone type is read from data.
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/DetectionLine.h"
#include "game/fov/FOVOptimization.h"
#include "game/fov/FieldOfViewQuality.h"
#include "game/fov/ObjectDetectorBase.h"
#include "game/fov/SimpleCreator.h"

namespace eng {

template <>
struct EnumNames<game::FieldOfViewQuality> {
    using Q = game::FieldOfViewQuality;
    // The count is written by hand and must match the rows. A row too many fails to compile, but a
    // missing one compiles and leaves an empty name paired with value 0, here Potato.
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
    // The spellings equal those returned by toString(UpdateMode), a separate list, so a renamed
    // mode needs both changed to keep printed and stored names alike.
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
    // A nested enumeration cannot be named through a forward declaration of its class, hence the
    // full detector header above.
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

template <>
struct EnumNames<game::FOVOptimization::OptimizationOptionType> {
    using T = game::FOVOptimization::OptimizationOptionType;
    // This is the condition half of a rule and the next table is its effect half. They are
    // independent fields, so "RenderIsDisabled" can go with "TurnOff" or with "LimitViewLOD".
    static constexpr std::array<std::pair<std::string_view, T>, 4> values{{
        {"TargetDistance", T::TargetDistance},
        {"RenderIsDisabled", T::RenderIsDisabled},
        {"NoMove", T::NoMove},
        {"NoMoveAndRotation", T::NoMoveAndRotation},
    }};
};

template <>
struct EnumNames<game::FOVOptimization::OptimizationMode> {
    using T = game::FOVOptimization::OptimizationMode;
    // The mode also decides which number of the rule counts: the "LimitViewLOD" handler reads
    // MaxLimitLOD and ignores both reductions.
    static constexpr std::array<std::pair<std::string_view, T>, 4> values{{
        {"ReduceViewLOD", T::ReduceViewLOD},
        {"LimitViewLOD", T::LimitViewLOD},
        {"ReduceQualityPreset", T::ReduceQualityPreset},
        {"TurnOff", T::TurnOff},
    }};
};

template <>
struct EnumNames<game::DetectionLine::DetectableType> {
    using T = game::DetectionLine::DetectableType;
    // This is a different type from DetectableObject::DetectableType despite the shared name: the
    // text here is "OnlyHumanLike", there "HumanLike".
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{{
        {"All", T::All},
        {"OnlyHumanLike", T::OnlyHumanLike},
        {"OnlyItemLike", T::OnlyItemLike},
    }};
};

template <>
struct EnumNames<game::DetectionLine::ShowType> {
    using T = game::DetectionLine::ShowType;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{{
        {"AlwaysWhenVisible", T::AlwaysWhenVisible},
        {"VisibleAndTimer", T::VisibleAndTimer},
        {"Timer", T::Timer},
    }};
};

template <>
struct EnumNames<game::SimpleCreator::GameType> {
    using T = game::SimpleCreator::GameType;
    // C++ names cannot start with a digit, so the text keeps the prefix too: "Type3D", not "3D".
    static constexpr std::array<std::pair<std::string_view, T>, 2> values{{
        {"Type3D", T::Type3D},
        {"Type2D", T::Type2D},
    }};
};

} // namespace eng
