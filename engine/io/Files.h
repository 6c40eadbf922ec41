#pragma once
// Files in the persistent data directory, addressed by name. Whole-file reads and atomic writes:
// a write goes to name.tmp, is flushed, then renamed over name, so a crash leaves old or new content.
#include <cstdint>
#include <string>
#include <vector>

namespace eng::Files {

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
// Renames name to name.bad, replacing an older one.
Result moveAside(const std::string& name);
Result remove(const std::string& name);

// The same on full paths, for files outside the persistent directory.
Result readPath(const std::string& path, std::vector<uint8_t>& out);
Result writePathAtomic(const std::string& path, const void* data, size_t size);

} // namespace eng::Files
