#pragma once
// Names of a type as the game reports and stores them: simple ("Inner"), full ("Ns.Outer+Inner")
// and library ("Game"). A type states its names with a function found by argument lookup,
//   friend eng::TypeNames engTypeNames(eng::TypeTag<Self>) { return {"Ns.Outer+Inner", "Game"}; }
// otherwise they come from the compiler's name, each "::" read as ".".
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

namespace eng {

struct TypeInfo {
    std::string name;
    std::string fullName;
    std::string library;
};

struct TypeNames {
    std::string_view fullName;
    std::string_view library;
};

template <class T>
struct TypeTag {};

template <class T>
concept DeclaresTypeNames = requires {
    { engTypeNames(TypeTag<T>{}) } -> std::convertible_to<TypeNames>;
};

namespace detail {
TypeInfo typeInfoFromNames(TypeNames names);
TypeInfo typeInfoFromCompiler(const std::type_info& type);
} // namespace detail

// The demangled compiler name of a type, e.g. "game::Outer::Inner".
std::string demangle(const std::type_info& type);

template <class T>
const TypeInfo& typeInfoOf() {
    static const TypeInfo info = [] {
        if constexpr (DeclaresTypeNames<T>)
            return detail::typeInfoFromNames(engTypeNames(TypeTag<T>{}));
        else
            return detail::typeInfoFromCompiler(typeid(T));
    }();
    return info;
}

} // namespace eng
