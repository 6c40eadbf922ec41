#pragma once
// UTF-8 checks for text that comes from outside (saved files, stored settings): whether bytes are
// well-formed UTF-8, and a printable form for log lines that never carries a broken sequence.
#include <string>
#include <string_view>

namespace eng::Utf8 {

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or code points past U+10FFFF.
bool isValid(std::string_view bytes);
// The text with every byte that is not part of a well-formed sequence written as "\xNN".
std::string escaped(std::string_view bytes);

} // namespace eng::Utf8
