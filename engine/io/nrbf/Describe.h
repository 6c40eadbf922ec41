#pragma once
// How a saved record type describes itself to the codec: its full name and library, and its fields
// in declaration order, each a stored name and a member pointer. This one description drives both
// the reader and the writer.
//
//   struct LootItem {
//       std::string ItemKey; double Count = 0;
//       static constexpr eng::nrbf::TypeName nrbfType{"LootItem", "Core"};
//       static constexpr auto nrbfFields() {
//           return std::tuple{eng::nrbf::field("ItemKey", &LootItem::ItemKey),
//                             eng::nrbf::field("Count", &LootItem::Count)};
//       }
//   };
//
// Field types: bool, int32_t, int64_t, float, double; std::string (null reads as empty) and
// std::optional<std::string>; std::shared_ptr<R> of a record R; an int32 enum E with an
// `nrbfType(E)` found by argument lookup; List<E> of records or strings. A field inherited from a
// generic base is stored under the base's name, e.g. "Currency`1+_value".
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/io/nrbf/Records.h"

namespace eng::nrbf {

struct TypeName {
    std::string_view fullName;  // namespace, then enclosing types joined by '+'
    std::string_view library;   // simple library name, e.g. "Game"
};

template <class C, class F>
struct Field {
    using Type = F;
    std::string_view name;
    F C::*member;
};

template <class C, class F>
constexpr Field<C, F> field(std::string_view name, F C::*member) {
    return {name, member};
}

// A saved list: nullable and shared like every other stored object.
template <class E>
using List = std::shared_ptr<std::vector<E>>;

template <class E>
List<E> makeList(std::vector<E> items = {}) {
    return std::make_shared<std::vector<E>>(std::move(items));
}

template <class T>
concept Record = std::is_class_v<T> && requires {
    { T::nrbfType } -> std::convertible_to<TypeName>;
    T::nrbfFields();
};

template <class T>
concept SavedEnum = std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, int32_t> &&
                    requires(T e) {
                        { nrbfType(e) } -> std::convertible_to<TypeName>;
                    };

template <class T>
struct SharedRecord : std::false_type {};
template <Record R>
struct SharedRecord<std::shared_ptr<R>> : std::true_type {
    using Type = R;
};

template <class T>
struct ListOf : std::false_type {};
template <class E>
struct ListOf<std::shared_ptr<std::vector<E>>> : std::true_type {
    using Element = E;
};

template <class T>
inline constexpr bool isPrimitive = std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                                    std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                                    std::is_same_v<T, double>;

template <class T>
inline constexpr bool isString = std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;

template <class E>
inline constexpr bool isListElement = isString<E> || SharedRecord<E>::value;

template <class T>
constexpr PrimitiveType primitiveOf() {
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, int64_t>) return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    else return PrimitiveType::Double;
}

template <class F>
constexpr bool isListField() {
    if constexpr (ListOf<F>::value) return isListElement<typename ListOf<F>::Element>;
    else return false;
}

template <class F>
inline constexpr bool isField = isPrimitive<F> || isString<F> || SharedRecord<F>::value || SavedEnum<F> || isListField<F>();

// Calls fn(field) for every field of R, in declaration order.
template <Record R, class Fn>
void forEachField(Fn&& fn) {
    std::apply([&](const auto&... f) { (fn(f), ...); }, R::nrbfFields());
}

// The type's own name, without namespace or enclosing types: "LootSaves+LootSaveData" -> "LootSaveData".
std::string_view simpleName(TypeName type);
// "Game" -> "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
std::string libraryFullName(std::string_view simple);
// The name in front of the first comma, blanks trimmed.
std::string_view librarySimpleName(std::string_view full);
// "System.String, mscorlib, ..." for strings, "Name, Library, Version=..." for records.
std::string qualifiedName(TypeName type);
std::string_view stringQualifiedName();

template <class E>
std::string listTypeName() {
    static_assert(isListElement<E>, "lists hold records or strings");
    std::string item;
    if constexpr (isString<E>) item = stringQualifiedName();
    else item = qualifiedName(SharedRecord<E>::Type::nrbfType);
    return "System.Collections.Generic.List`1[[" + item + "]]";
}

// Every type name a stream of root T may carry: records and enums with their libraries, and lists.
struct Schema {
    std::map<std::string, std::string, std::less<>> classes;
    std::set<std::string, std::less<>> lists;
};

namespace detail {

template <class F>
void addToSchema(Schema& s);

template <Record R>
void addRecordToSchema(Schema& s) {
    if (!s.classes.emplace(std::string(R::nrbfType.fullName), std::string(R::nrbfType.library)).second) return;
    forEachField<R>([&](const auto& f) {
        using F = typename std::decay_t<decltype(f)>::Type;
        static_assert(isField<F>, "unsupported saved field type");
        addToSchema<F>(s);
    });
}

template <class F>
void addToSchema(Schema& s) {
    if constexpr (SharedRecord<F>::value) {
        addRecordToSchema<typename SharedRecord<F>::Type>(s);
    } else if constexpr (SavedEnum<F>) {
        const TypeName t = nrbfType(F{});
        s.classes.emplace(std::string(t.fullName), std::string(t.library));
    } else if constexpr (ListOf<F>::value) {
        using E = typename ListOf<F>::Element;
        s.lists.insert(listTypeName<E>());
        addToSchema<E>(s);
    }
}

} // namespace detail

template <Record T>
const Schema& schemaOf() {
    static const Schema schema = [] {
        Schema s;
        detail::addRecordToSchema<T>(s);
        return s;
    }();
    return schema;
}

} // namespace eng::nrbf
