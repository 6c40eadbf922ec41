#pragma once
// Component types that designer data can name, each with a reader for its described fields.
// A type joins with ENG_REGISTER_COMPONENT(Type) in one of its .cpp files.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace eng {

struct RegisteredComponent {
    std::string name;
    const ComponentType* type;
    void (*readFields)(Component& target, const nlohmann::json& fields, ReadContext& ctx);
};

class ComponentRegistry {
public:
    template <ComponentClass T>
    static bool add(std::string name = {}) {
        if (name.empty()) name = typeInfoOf<T>().name;
        addEntry({std::move(name), &componentTypeOf<T>(), [](Component& c, const nlohmann::json& j, ReadContext& ctx) {
                      FieldReader reader(j, ctx);
                      reader.readAll(static_cast<T&>(c));
                  }});
        return true;
    }
    static const RegisteredComponent* find(std::string_view name);
    static const std::vector<RegisteredComponent>& all();

private:
    static void addEntry(RegisteredComponent entry);
};

} // namespace eng

#define ENG_REGISTER_CONCAT_(a, b) a##b
#define ENG_REGISTER_CONCAT(a, b) ENG_REGISTER_CONCAT_(a, b)
#define ENG_REGISTER_COMPONENT(...) \
    static const bool ENG_REGISTER_CONCAT(engRegistered_, __LINE__) = ::eng::ComponentRegistry::add<__VA_ARGS__>()
