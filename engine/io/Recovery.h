#pragma once
// What loading does with the temporary file that a write killed before its rename leaves beside a
// file of the persistent data directory.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng::Recovery {

// Called once `name` was loaded (`fileWasRead`) or found missing or unreadable. A temporary file
// beside a file that was read is stale and removed. When the file was not read but the temporary
// file is whole (`isWhole`), nobody can tell which state the player meant: it is kept under a
// recovery name, out of the next write's way, with a warning. A broken temporary file is removed.
void settleTemporary(const std::string& name, bool fileWasRead,
                     const std::function<bool(const std::vector<uint8_t>&)>& isWhole);

} // namespace eng::Recovery
