/*
 * Keeps the checks in registration order and returns the first problem found.
 */
#include "engine/data/DataChecks.h"

namespace eng {

namespace {
std::vector<DataChecks::Check>& checks() {
    // Created on first use, so static registrations in any file find it constructed.
    static std::vector<DataChecks::Check> list;
    return list;
}
} // namespace

void DataChecks::addEntry(Check check) { checks().push_back(std::move(check)); }

std::optional<DataProblem> DataChecks::find(const Component& component) {
    for (const auto& check : checks())
        if (auto problem = check(component)) return problem;
    return std::nullopt;
}

} // namespace eng
