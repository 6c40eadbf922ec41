#pragma once
// Checks of designer data that need a whole loaded batch: they run once every field of every
// template in the batch is read, so a check may look at the templates a component refers to. A
// problem refuses the data with a DataError naming the file, the record and the field.
//   ENG_REGISTER_DATA_CHECK(BoxCollider, [](const BoxCollider& c) -> std::optional<DataProblem> {...});
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Component.h"

namespace eng {

struct DataProblem {
    std::string field;
    std::string message;
};

class DataChecks {
public:
    using Check = std::function<std::optional<DataProblem>(const Component&)>;

    // Runs `check` on every loaded component that is a T.
    template <class T>
    static bool add(std::optional<DataProblem> (*check)(const T&)) {
        addEntry([check](const Component& c) -> std::optional<DataProblem> {
            if (const auto* t = dynamic_cast<const T*>(&c)) return check(*t);
            return std::nullopt;
        });
        return true;
    }
    // The first problem any check finds in the component.
    static std::optional<DataProblem> find(const Component& component);

private:
    static void addEntry(Check check);
};

} // namespace eng

#define ENG_REGISTER_DATA_CHECK(Type, ...) \
    static const bool ENG_REGISTER_CONCAT(engDataCheck_, __LINE__) = ::eng::DataChecks::add<Type>(__VA_ARGS__)
