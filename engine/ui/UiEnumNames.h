/*
 * Specialises EnumNames for the enumerations that UI components expose as fields, each with a
 * compile-time table pairing a name with its value. The strings are what data has to spell, so
 * renaming one breaks data that uses the old name, even if the enumerator stays. A specialisation
 * must be visible before its first use in a source file, which is why the tables live in a header.
 */
#pragma once
// Names of the UI enumerations in designer data ("renderMode": "ScreenSpaceCamera", ...). Include
// it wherever a UI type is read from data.
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/FieldReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

template <>
struct EnumNames<RenderMode> {
    // The count is written by hand and must follow the list. One entry too many does not compile,
    // but one too few compiles and leaves a value-initialised pair at the end.
    static constexpr std::array<std::pair<std::string_view, RenderMode>, 3> values{{
        {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
        {"WorldSpace", RenderMode::WorldSpace},
    }};
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> values{{
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    }};
};

// The enumeration is nested in GridLayoutGroup, so the full class definition is needed here and a
// forward declaration would not do.
template <>
struct EnumNames<GridLayoutGroup::Corner> {
    using E = GridLayoutGroup::Corner;
    static constexpr std::array<std::pair<std::string_view, E>, 4> values{{
        {"UpperLeft", E::UpperLeft},
        {"UpperRight", E::UpperRight},
        {"LowerLeft", E::LowerLeft},
        {"LowerRight", E::LowerRight},
    }};
};

template <>
struct EnumNames<GridLayoutGroup::Axis> {
    using E = GridLayoutGroup::Axis;
    static constexpr std::array<std::pair<std::string_view, E>, 2> values{{
        {"Horizontal", E::Horizontal},
        {"Vertical", E::Vertical},
    }};
};

template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    using E = GridLayoutGroup::Constraint;
    static constexpr std::array<std::pair<std::string_view, E>, 3> values{{
        {"Flexible", E::Flexible},
        {"FixedColumnCount", E::FixedColumnCount},
        {"FixedRowCount", E::FixedRowCount},
    }};
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    using E = ContentSizeFitter::FitMode;
    static constexpr std::array<std::pair<std::string_view, E>, 3> values{{
        {"Unconstrained", E::Unconstrained},
        {"MinSize", E::MinSize},
        {"PreferredSize", E::PreferredSize},
    }};
};

} // namespace eng
