#pragma once
// A saved-data failure that loading does not handle itself (an I/O error other than a missing file,
// a file holding another record type); it reaches the caller.
#include <stdexcept>

namespace game {

class SavesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace game
