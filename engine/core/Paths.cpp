/*
 * Holds both folder paths in one function-local static, which exists from the first call on, even
 * one made during static initialisation.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace eng::Paths {

namespace {
struct State {
    std::string persistent;
    std::string data;
};
State& state() {
    static State s;
    return s;
}
} // namespace

const std::string& persistentDataPath() { return state().persistent; }

void setPersistentDataPath(std::string path) {
    std::error_code ec;
    // With ec a failed creation does not throw; the path is stored either way.
    std::filesystem::create_directories(path, ec);
    state().persistent = std::move(path);
}

const std::string& dataPath() { return state().data; }
void setDataPath(std::string path) { state().data = std::move(path); }

std::string defaultPersistentDataPath() {
    // A variable that is set but empty counts as unset; otherwise it would give "/spy".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/spy";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/spy";
    return "spy-data";
}

} // namespace eng::Paths
