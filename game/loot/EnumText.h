#pragma once
// The designer-data name of an enumeration value, for log lines.
#include "engine/data/FieldReader.h"

namespace game {

template <eng::NamedEnum E>
const char* EnumText(E value) {
    for (const auto& [name, v] : eng::EnumNames<E>::values)
        if (v == value) return name.data();
    return "Unknown";
}

} // namespace game
