/*
 * Walks the graph depth first from root(): record() and list() create an object, and bind() picks
 * by the C++ field type how each stored value fills its slot, calling back into them for nested
 * objects. The three share one memo, one budget and one depth counter, which last as long as the
 * Binder. Any mismatch ends the walk through malformed(), which does not return, so callers get a
 * complete result or none.
 */
#pragma once
// Builds typed records from a parsed Graph, following the records' own descriptions. Only the
// described types are built: every object must bear the expected type name and library, every
// primitive the field's exact type. Objects met twice become one shared object. Fields missing
// from the stream are left empty (null or zero); members we do not know are skipped. Everything
// built is paid from a budget proportional to the stream, so shared strings, null runs and lists
// that point at each other cannot make a small file grow into a large allocation.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/io/nrbf/Describe.h"
#include "engine/io/nrbf/Graph.h"
#include "engine/io/nrbf/Result.h"

namespace eng::nrbf {

// Records and lists each take a level: a record holding a list of records uses three. Level 64 is
// still accepted, level 65 is not.
inline constexpr int kMaxBindDepth = 64;

class Binder {
public:
    // A stream of 1000 bytes may build 32 * 1000 + 65536 = 97536 bytes; the constant part leaves
    // room for small streams whose records are larger in memory than on disk.
    Binder(const Graph& graph, size_t inputSize) : graph_(graph), budget_(32 * inputSize + 65536) {}

    template <Record R>
    std::shared_ptr<R> root() {
        // The root id is wrapped as a reference so that the root takes the same checks and memo as
        // any other object.
        Value v;
        v.kind = Value::Kind::Ref;
        v.ref = graph_.rootId;
        return record<R>(v);
    }

private:
    // The type is kept beside the untyped pointer because casting it back checks nothing;
    // remembered() compares the two first.
    struct Memo {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    struct DepthGuard {
        explicit DepthGuard(int& d) : depth(d) {
            if (++depth > kMaxBindDepth) malformed("Objects nest too deep.");
        }
        ~DepthGuard() { --depth; }
        int& depth;
    };

    void spend(size_t bytes) {
        // Compared before subtracting, since the unsigned budget would otherwise wrap round to a
        // huge value.
        if (bytes > budget_) malformed("The stream holds more data than its size allows.");
        budget_ -= bytes;
    }

    const Object& object(int32_t id) const {
        auto it = graph_.objects.find(id);
        if (it == graph_.objects.end()) malformed("Reference to missing object " + std::to_string(id) + ".");
        return it->second;
    }

    // Both the full type name and the library's simple name must match before any member is looked
    // at.
    const ClassObject& classObject(int32_t id, TypeName expected) const {
        const auto* c = std::get_if<ClassObject>(&object(id));
        if (!c) malformed("Object " + std::to_string(id) + " is not a " + std::string(expected.fullName) + ".");
        if (c->meta->name != expected.fullName || librarySimpleName(c->meta->library) != expected.library)
            malformed("Object " + std::to_string(id) + " is a '" + c->meta->name + "', not a '" +
                      std::string(expected.fullName) + "'.");
        return *c;
    }

    // Null when the class has no such member. The position in the name list indexes the values, so
    // both must run in parallel.
    static const Value* member(const ClassObject& c, std::string_view name) {
        const auto& names = c.meta->members;
        auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? nullptr : &c.values[static_cast<size_t>(it - names.begin())];
    }

    template <class T>
    std::shared_ptr<T> remembered(int32_t id) const {
        auto it = memo_.find(id);
        if (it == memo_.end()) return nullptr;
        if (it->second.type != std::type_index(typeid(T)))
            malformed("Object " + std::to_string(id) + " is used as two different types.");
        return std::static_pointer_cast<T>(it->second.object);
    }

    template <Record R>
    std::shared_ptr<R> record(const Value& v) {
        if (v.kind == Value::Kind::Null) return nullptr;
        if (v.kind != Value::Kind::Ref) malformed("Expected a '" + std::string(R::nrbfType.fullName) + "' object.");
        // An object already built is returned before the depth and budget steps, so sharing it
        // costs nothing more.
        if (auto known = remembered<R>(v.ref)) return known;
        const ClassObject& c = classObject(v.ref, R::nrbfType);
        DepthGuard guard(depth_);
        spend(sizeof(R));
        auto result = std::make_shared<R>();
        // Remembered before its fields are bound: an object that leads back to itself then finds
        // this pointer instead of recursing until the depth limit.
        memo_.emplace(v.ref, Memo{std::type_index(typeid(R)), result});
        forEachField<R>([&](const auto& f) {
            auto& slot = (*result).*(f.member);
            // A missing field is reset explicitly, which also overrides any default the record's
            // own initialiser gave it.
            if (const Value* stored = member(c, f.name)) bind(slot, *stored);
            else slot = std::remove_reference_t<decltype(slot)>{};
        });
        return result;
    }

    template <class F>
    void bind(F& out, const Value& v) {
        if constexpr (isPrimitive<F>) {
            if (v.kind != Value::Kind::Primitive || v.primitive != primitiveOf<F>()) malformed("A field holds a value of the wrong type.");
            // The raw bits are narrowed to the field's width and then reinterpreted: 0xFFFFFFFF
            // becomes -1 as int32_t, and 0x3F800000 becomes 1.0f as float.
            if constexpr (std::is_same_v<F, bool>) out = v.bits != 0;
            else if constexpr (std::is_same_v<F, int32_t>) out = static_cast<int32_t>(static_cast<uint32_t>(v.bits));
            else if constexpr (std::is_same_v<F, int64_t>) out = static_cast<int64_t>(v.bits);
            else if constexpr (std::is_same_v<F, float>) out = std::bit_cast<float>(static_cast<uint32_t>(v.bits));
            else out = std::bit_cast<double>(v.bits);
        } else if constexpr (std::is_same_v<F, std::string>) {
            // A plain string cannot tell null from empty; the optional one below can, and keeps
            // null as no value.
            out = v.kind == Value::Kind::Null ? std::string() : text(v);
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            if (v.kind == Value::Kind::Null) out.reset();
            else out = text(v);
        } else if constexpr (SharedRecord<F>::value) {
            out = record<typename SharedRecord<F>::Type>(v);
        } else if constexpr (SavedEnum<F>) {
            out = enumeration<F>(v);
        } else {
            static_assert(ListOf<F>::value, "unsupported saved field type");
            out = list<typename ListOf<F>::Element>(v);
        }
    }

    const std::string& text(const Value& v) {
        if (v.kind == Value::Kind::Ref)
            if (const auto* s = std::get_if<StringObject>(&object(v.ref))) {
                // Paid on every use, because each field takes its own copy: one text of 1000 bytes
                // used by 50 fields costs 50000.
                spend(s->text.size());
                return s->text;
            }
        malformed("A string field holds something else.");
    }

    template <class E>
    E enumeration(const Value& v) {
        // The value-initialised E only selects the overload that names the enumeration's stored
        // type.
        const TypeName type = nrbfType(E{});
        if (v.kind != Value::Kind::Ref) malformed("Expected a '" + std::string(type.fullName) + "' value.");
        const ClassObject& c = classObject(v.ref, type);
        const Value* value = member(c, "value__");
        if (!value || value->kind != Value::Kind::Primitive || value->primitive != PrimitiveType::Int32)
            malformed("An enumeration value is not a 32-bit integer.");
        return static_cast<E>(static_cast<int32_t>(static_cast<uint32_t>(value->bits)));
    }

    // Accepts a bare array or a list object that wraps an array and a count. The result has
    // exactly `size` elements, and a null reference gives a null list, not an empty one.
    template <class E>
    List<E> list(const Value& v) {
        if (v.kind == Value::Kind::Null) return nullptr;
        if (v.kind != Value::Kind::Ref) malformed("Expected a list.");
        if (auto known = remembered<std::vector<E>>(v.ref)) return known;
        const Object& o = object(v.ref);
        const ArrayObject* items = nullptr;
        int64_t size = 0;
        if (const auto* array = std::get_if<ArrayObject>(&o)) {
            // A bare array in a list field: all of it counts.
            items = array;
            size = array->length;
        } else if (const auto* c = std::get_if<ClassObject>(&o)) {
            if (c->meta->name != listTypeName<E>()) malformed("Object " + std::to_string(v.ref) + " is a '" + c->meta->name + "', not a list of the field's type.");
            const Value* itemsValue = member(*c, "_items");
            const Value* sizeValue = member(*c, "_size");
            if (!itemsValue || !sizeValue || sizeValue->kind != Value::Kind::Primitive || sizeValue->primitive != PrimitiveType::Int32)
                malformed("A list lacks its items or size.");
            size = static_cast<int32_t>(static_cast<uint32_t>(sizeValue->bits));
            if (itemsValue->kind == Value::Kind::Ref) {
                items = std::get_if<ArrayObject>(&object(itemsValue->ref));
                if (!items) malformed("A list's items are not an array.");
            } else if (itemsValue->kind != Value::Kind::Null) {
                malformed("A list's items are not an array.");
            }
            // The array may be longer than the list: size 3 over an array of 4 binds indexes 0 to
            // 2 and ignores the last. Without an array only size 0 passes.
            if (size < 0 || size > (items ? items->length : 0)) malformed("A list's size " + std::to_string(size) + " passes its array.");
        } else {
            malformed("Expected a list.");
        }
        if (items && items->primitiveItems && size > 0) malformed("A list holds primitive items.");
        DepthGuard guard(depth_);
        // Paid before allocating, so a large claimed length fails here and not in the allocator.
        spend(static_cast<size_t>(size) * sizeof(E));
        auto result = std::make_shared<std::vector<E>>(static_cast<size_t>(size));
        // As with records, entered before the items are bound so that an item may refer back to
        // its list. The vector already has its final size, so slots stay put during nested
        // binding.
        memo_.emplace(v.ref, Memo{std::type_index(typeid(std::vector<E>)), result});
        if (items)
            for (const auto& [index, item] : items->items) {
                // Relies on the items coming in ascending index order. Indexes that have no entry
                // keep their value-initialised element.
                if (index >= size) break;
                bind((*result)[static_cast<size_t>(index)], item);
            }
        return result;
    }

    // Held by reference, so the graph must outlive the Binder.
    const Graph& graph_;
    size_t budget_;
    std::unordered_map<int32_t, Memo> memo_;
    int depth_ = 0;
};

} // namespace eng::nrbf
