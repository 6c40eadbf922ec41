#pragma once
// How reading a saved stream ended. The two end-of-data messages are the ones our saved-data log
// lines have always shown; the other messages name the fault and where it was found.
#include <string>

namespace eng::nrbf {

enum class ReadStatus { Ok, EndOfData, Malformed, WrongType };

inline constexpr const char* kEmptyStreamMessage = "Attempting to deserialize an empty stream.";
inline constexpr const char* kEndOfStreamMessage = "End of Stream encountered before parsing was completed.";

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    std::string message;
    explicit operator bool() const { return status == ReadStatus::Ok; }
};

// Thrown inside the reader only; read() turns it into a ReadResult.
struct DecodeError {
    ReadStatus status;
    std::string message;
};

[[noreturn]] void malformed(std::string message);

} // namespace eng::nrbf
