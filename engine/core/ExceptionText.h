#pragma once
// The log's one-line form of an exception: its type name, ": ", its message. Used wherever the
// engine catches an exception so that the frame goes on (tasks, events, hooks).
#include <exception>
#include <string>

namespace eng {

std::string describeException(const std::exception_ptr& error);
// The exception being handled; call only inside a catch block.
std::string describeCurrentException();

} // namespace eng
