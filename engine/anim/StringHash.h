#pragma once
// The id of an animator parameter or state name: the CRC-32 (IEEE) of its UTF-8 bytes, read as a
// signed 32-bit integer.
#include <cstdint>
#include <string_view>

namespace eng {

int32_t stringToHash(std::string_view name);

} // namespace eng
