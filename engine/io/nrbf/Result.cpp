#include "engine/io/nrbf/Result.h"

namespace eng::nrbf {

void malformed(std::string message) { throw DecodeError{ReadStatus::Malformed, std::move(message)}; }

} // namespace eng::nrbf
