#pragma once
// Field visitors over a component's describe() list: copying a component's fields into a fresh
// copy and re-pointing handles that lead into the copied hierarchy (CloneMap).
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Handle.h"

namespace eng {

class Object;
class Component;

// Where each object and component of a copied tree went, keyed by the source's life token.
class CloneMap {
public:
    struct Target {
        Object* object = nullptr;
        Component* component = nullptr;
    };
    void add(const std::weak_ptr<const void>& source, Target copy) { map_[source] = copy; }
    const Target* find(const std::weak_ptr<const void>& source) const {
        auto it = map_.find(source);
        return it == map_.end() ? nullptr : &it->second;
    }
    // The handle re-pointed to the copy when its target was copied; otherwise unchanged.
    template <class T>
    Handle<T> remap(const Handle<T>& h) const;

private:
    std::map<std::weak_ptr<const void>, Target, std::owner_less<>> map_;
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

struct RemapVisitor;

template <class F>
concept Describable = requires(F& f, RemapVisitor& v) { f.describe(v); };

template <class F>
void remapReferences(F& value, const CloneMap& map);

// Visits a described struct's fields and re-points their handles.
struct RemapVisitor {
    const CloneMap& map;
    template <class F>
    void operator()(std::string_view, F& field) {
        remapReferences(field, map);
    }
};

template <class F>
void remapReferences(F& value, const CloneMap& map) {
    if constexpr (IsHandle<F>::value) {
        value = map.remap(value);
    } else if constexpr (IsVector<F>::value || IsArray<F>::value) {
        for (auto& item : value) remapReferences(item, map);
    } else if constexpr (IsOptional<F>::value) {
        if (value) remapReferences(*value, map);
    } else if constexpr (Describable<F>) {
        RemapVisitor v{map};
        value.describe(v);
    }
}

// Records the address of each field in order.
struct FieldAddressVisitor {
    std::vector<const void*> addresses;
    template <class F>
    void operator()(std::string_view, F& field) {
        addresses.push_back(&field);
    }
};

// Assigns each field from the same field of another instance of the type, then remaps it.
struct FieldCopyVisitor {
    const std::vector<const void*>& from;
    const CloneMap& map;
    size_t next = 0;
    template <class F>
    void operator()(std::string_view, F& field) {
        field = *static_cast<const F*>(from[next++]);
        remapReferences(field, map);
    }
};

// Copies the described fields of `from` into `to` (both exactly T).
template <class T>
void copyDescribedFields(const T& from, T& to, const CloneMap& map) {
    FieldAddressVisitor addresses;
    const_cast<T&>(from).describe(addresses);
    FieldCopyVisitor copier{addresses.addresses, map};
    to.describe(copier);
}

} // namespace eng
