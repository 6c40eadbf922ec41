#pragma once
// Files in the persistent data directory, addressed by name. Whole-file reads and atomic writes:
// a write goes to name.tmp, is flushed, then renamed over name, and the folder is flushed after the
// rename, so a crash or a power loss leaves old or new content.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng::Files {

// Recovery copies of unreadable files kept per name; the oldest goes first.
inline constexpr int kMaxRecoveryCopies = 5;

enum class Error { None, NotFound, IO, Other };

struct Result {
    Error error = Error::None;
    std::string message;
    explicit operator bool() const { return error == Error::None; }
};

// persistent dir + "/" + name.
std::string pathOf(const std::string& name);
bool exists(const std::string& name);

Result readAll(const std::string& name, std::vector<uint8_t>& out);
Result writeAll(const std::string& name, const std::vector<uint8_t>& bytes);
Result writeAll(const std::string& name, const std::string& text);
// Keeps name under a recovery name that replaces no earlier copy: name.bad, then name.bad.2,
// name.bad.3, ...; beyond kMaxRecoveryCopies the oldest copies are deleted. `keptAs` gets the name.
Result moveAside(const std::string& name, std::string* keptAs = nullptr);
Result remove(const std::string& name);

// The temporary file an atomic write of name goes through.
std::string temporaryName(const std::string& name);

// The same on full paths, for files outside the persistent directory.
Result readPath(const std::string& path, std::vector<uint8_t>& out);
Result writePathAtomic(const std::string& path, const void* data, size_t size);

// A test seam: while this subsystem exists, the steps that make a write durable are listed in
// order ("flush <file>", "rename <from> -> <to>", "flush folder <dir>"), with full paths.
struct SyncJournal : Subsystem {
    std::vector<std::string> steps;
};

} // namespace eng::Files
