#pragma once
// The record types that saved files hold at their root. A file holding one of them where another is
// expected is of the wrong type, not corrupt.
#include <span>

#include "engine/io/nrbf/Describe.h"

namespace game {

std::span<const eng::nrbf::TypeName> savedRootTypes();

} // namespace game
