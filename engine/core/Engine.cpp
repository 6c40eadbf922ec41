#include "engine/core/Engine.h"

namespace eng {

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

size_t Engine::nextTypeId() {
    static size_t next = 0;
    return next++;
}

void Engine::reset() {
    auto& e = instance();
    // Destroy newest first; a subsystem's destructor may still look up older ones.
    while (!e.owned_.empty()) {
        std::unique_ptr<Subsystem> last = std::move(e.owned_.back());
        e.owned_.pop_back();
        for (auto& s : e.slots_)
            if (s == last.get()) s = nullptr;
        last.reset();
    }
    e.slots_.clear();
}

} // namespace eng
