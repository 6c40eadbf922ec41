/*
 * Keeps the registered component types in one list, in order of registration, and finds them by
 * exact name with a linear search.
 */
#include "engine/data/ComponentRegistry.h"

#include <stdexcept>

namespace eng {

namespace {
std::vector<RegisteredComponent>& entries() {
    // Created on first use, so registration also works from static initialisers in other files.
    static std::vector<RegisteredComponent> list;
    return list;
}
} // namespace

void ComponentRegistry::addEntry(RegisteredComponent entry) {
    for (const auto& e : entries())
        if (e.name == entry.name) throw std::logic_error("component type registered twice: " + entry.name);
    // Growing the list may move its entries, so a pointer from find holds only until the next
    // registration.
    entries().push_back(std::move(entry));
}

const RegisteredComponent* ComponentRegistry::find(std::string_view name) {
    for (const auto& e : entries())
        if (e.name == name) return &e;
    return nullptr;
}

const std::vector<RegisteredComponent>& ComponentRegistry::all() { return entries(); }

} // namespace eng
