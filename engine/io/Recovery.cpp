/*
 * Looks for the temporary file of `name` and does one of three things: nothing when there is none,
 * moves it aside when it is the only whole copy, deletes it otherwise.
 */
#include "engine/io/Recovery.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace eng::Recovery {

void settleTemporary(const std::string& name, bool fileWasRead,
                     const std::function<bool(const std::vector<uint8_t>&)>& isWhole) {
    const std::string tmp = Files::temporaryName(name);
    if (!Files::exists(tmp)) return;
    std::vector<uint8_t> bytes;
    // The tests run in this order so that a loaded file costs no second read, and isWhole sees
    // only bytes that readAll delivered.
    if (!fileWasRead && Files::readAll(tmp, bytes) && isWhole(bytes)) {
        std::string keptAs;
        const Files::Result kept = Files::moveAside(tmp, &keptAs);
        Log::warning(name + " could not be read but its temporary file " + tmp + " is whole; " +
                     (kept ? "it is kept as " + keptAs + " for recovery" : "it cannot be kept: " + kept.message));
        return;
    }
    const Files::Result removed = Files::remove(tmp);
    if (removed) Log::info("Removed the stale temporary file " + tmp);
    else Log::warning("Cannot remove the stale temporary file " + tmp + ": " + removed.message);
}

} // namespace eng::Recovery
