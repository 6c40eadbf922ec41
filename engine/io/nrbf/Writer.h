#pragma once
// Writes a record graph as the standard producer does: the root first, then every referenced object
// in the order first referenced; a class's first object carries its metadata, later ones point to it;
// strings are written once and referenced after; enumerations are written inline; a list is the
// platform's generic list with its item array (capacity 0, 4, 8, ...), size and version, and empty
// lists of one item type share one empty array.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/nrbf/Describe.h"
#include "engine/io/nrbf/Emitter.h"

namespace eng::nrbf {

class Writer {
public:
    template <Record T>
    std::vector<uint8_t> run(const T& root) {
        const int32_t id = em_.object(&root, Emitter::Role::Object).id;
        em_.header(id);
        writeRecord(id, root);
        em_.drain();
        em_.messageEnd();
        return std::move(em_.out.bytes());
    }

private:
    // The list capacity the platform's list reaches by adding `size` items one by one.
    static int32_t capacityFor(size_t size) {
        if (size == 0) return 0;
        size_t capacity = 4;
        while (capacity < size) capacity *= 2;
        return static_cast<int32_t>(capacity);
    }

    template <class F>
    void needLibrary() {
        if constexpr (SharedRecord<F>::value) em_.library(SharedRecord<F>::Type::nrbfType.library);
        else if constexpr (SavedEnum<F>) em_.library(nrbfType(F{}).library);
    }

    template <class F>
    void memberType() {
        auto& out = em_.out;
        if constexpr (isPrimitive<F>) out.u8(static_cast<uint8_t>(BinaryType::Primitive));
        else if constexpr (isString<F>) out.u8(static_cast<uint8_t>(BinaryType::String));
        else if constexpr (ListOf<F>::value) out.u8(static_cast<uint8_t>(BinaryType::SystemClass));
        else out.u8(static_cast<uint8_t>(BinaryType::Class));
    }

    template <class F>
    void memberTypeInfo() {
        auto& out = em_.out;
        if constexpr (isPrimitive<F>) {
            out.u8(static_cast<uint8_t>(primitiveOf<F>()));
        } else if constexpr (ListOf<F>::value) {
            out.string(listTypeName<typename ListOf<F>::Element>());
        } else if constexpr (SharedRecord<F>::value) {
            using R = typename SharedRecord<F>::Type;
            out.string(R::nrbfType.fullName);
            out.i32(em_.library(R::nrbfType.library));
        } else if constexpr (SavedEnum<F>) {
            const TypeName t = nrbfType(F{});
            out.string(t.fullName);
            out.i32(em_.library(t.library));
        }
    }

    template <Record R>
    void writeRecord(int32_t id, const R& object) {
        const int32_t library = em_.library(R::nrbfType.library);
        forEachField<R>([&](const auto& f) { needLibrary<typename std::decay_t<decltype(f)>::Type>(); });
        if (const int32_t meta = em_.metadataOf(R::nrbfType.fullName)) {
            em_.classWithId(id, meta);
        } else {
            auto& out = em_.out;
            em_.record(RecordType::ClassWithMembersAndTypes);
            out.i32(id);
            out.string(R::nrbfType.fullName);
            out.i32(static_cast<int32_t>(std::tuple_size_v<decltype(R::nrbfFields())>));
            forEachField<R>([&](const auto& f) { out.string(f.name); });
            forEachField<R>([&](const auto& f) { memberType<typename std::decay_t<decltype(f)>::Type>(); });
            forEachField<R>([&](const auto& f) { memberTypeInfo<typename std::decay_t<decltype(f)>::Type>(); });
            out.i32(library);
            em_.rememberMetadata(R::nrbfType.fullName, id);
        }
        forEachField<R>([&](const auto& f) { writeValue(object.*(f.member)); });
    }

    template <class F>
    void writeValue(const F& v) {
        auto& out = em_.out;
        if constexpr (std::is_same_v<F, bool>) out.boolean(v);
        else if constexpr (std::is_same_v<F, int32_t>) out.i32(v);
        else if constexpr (std::is_same_v<F, int64_t>) out.i64(v);
        else if constexpr (std::is_same_v<F, float>) out.f32(v);
        else if constexpr (std::is_same_v<F, double>) out.f64(v);
        else if constexpr (std::is_same_v<F, std::string>) em_.stringValue(&v);
        else if constexpr (std::is_same_v<F, std::optional<std::string>>) em_.stringValue(v ? &*v : nullptr);
        else if constexpr (SavedEnum<F>) writeEnum(v);
        else if constexpr (SharedRecord<F>::value) writeReference(v);
        else writeListReference(v);
    }

    template <class E>
    void writeEnum(E v) {
        const TypeName t = nrbfType(E{});
        const int32_t id = em_.boxId();
        if (const int32_t meta = em_.metadataOf(t.fullName)) {
            em_.classWithId(id, meta);
        } else {
            auto& out = em_.out;
            em_.record(RecordType::ClassWithMembersAndTypes);
            out.i32(id);
            out.string(t.fullName);
            out.i32(1);
            out.string("value__");
            out.u8(static_cast<uint8_t>(BinaryType::Primitive));
            out.u8(static_cast<uint8_t>(PrimitiveType::Int32));
            out.i32(em_.library(t.library));
            em_.rememberMetadata(t.fullName, id);
        }
        em_.out.i32(static_cast<int32_t>(v));
    }

    template <Record R>
    void writeReference(const std::shared_ptr<R>& p) {
        if (!p) return em_.nulls(1);
        const auto ref = em_.object(p.get(), Emitter::Role::Object);
        if (ref.isNew) em_.enqueue([this, id = ref.id, object = p.get()] { writeRecord(id, *object); });
        em_.memberReference(ref.id);
    }

    template <class E>
    void writeListReference(const List<E>& list) {
        if (!list) return em_.nulls(1);
        const auto ref = em_.object(list.get(), Emitter::Role::Object);
        if (ref.isNew) em_.enqueue([this, id = ref.id, items = list.get()] { writeList(id, *items); });
        em_.memberReference(ref.id);
    }

    template <class E>
    void writeList(int32_t id, const std::vector<E>& items) {
        if constexpr (SharedRecord<E>::value) em_.library(SharedRecord<E>::Type::nrbfType.library);
        const std::string name = listTypeName<E>();
        auto& out = em_.out;
        if (const int32_t meta = em_.metadataOf(name)) {
            em_.classWithId(id, meta);
        } else {
            em_.record(RecordType::SystemClassWithMembersAndTypes);
            out.i32(id);
            out.string(name);
            out.i32(3);
            out.string("_items");
            out.string("_size");
            out.string("_version");
            if constexpr (isString<E>) {
                out.u8(static_cast<uint8_t>(BinaryType::StringArray));
            } else {
                out.u8(static_cast<uint8_t>(BinaryType::Class));
            }
            out.u8(static_cast<uint8_t>(BinaryType::Primitive));
            out.u8(static_cast<uint8_t>(BinaryType::Primitive));
            if constexpr (!isString<E>) {
                using R = typename SharedRecord<E>::Type;
                out.string(std::string(R::nrbfType.fullName) + "[]");
                out.i32(em_.library(R::nrbfType.library));
            }
            out.u8(static_cast<uint8_t>(PrimitiveType::Int32));
            out.u8(static_cast<uint8_t>(PrimitiveType::Int32));
            em_.rememberMetadata(name, id);
        }
        // The platform's lists start out sharing one static empty array per item type.
        const auto ref = items.empty() ? em_.object(emptyItemsKey<E>(), Emitter::Role::SharedEmptyItems)
                                       : em_.object(&items, Emitter::Role::Items);
        if (ref.isNew) em_.enqueue([this, id = ref.id, list = &items] { writeItems(id, *list); });
        em_.memberReference(ref.id);
        const auto size = static_cast<int32_t>(items.size());
        out.i32(size);
        out.i32(size);  // version: one change per added item
    }

    template <class E>
    static const void* emptyItemsKey() {
        static const char key = 0;
        return &key;
    }

    template <class E>
    void writeItems(int32_t id, const std::vector<E>& items) {
        auto& out = em_.out;
        const int32_t capacity = capacityFor(items.size());
        if constexpr (isString<E>) {
            em_.record(RecordType::ArraySingleString);
            out.i32(id);
            out.i32(capacity);
        } else {
            using R = typename SharedRecord<E>::Type;
            em_.record(RecordType::BinaryArray);
            out.i32(id);
            out.u8(static_cast<uint8_t>(BinaryArrayType::Single));
            out.i32(1);
            out.i32(capacity);
            out.u8(static_cast<uint8_t>(BinaryType::Class));
            out.string(R::nrbfType.fullName);
            out.i32(em_.library(R::nrbfType.library));
        }
        int32_t nullRun = capacity - static_cast<int32_t>(items.size());
        int32_t pendingNulls = 0;
        for (const E& item : items) {
            const bool isNull = [&] {
                if constexpr (std::is_same_v<E, std::string>) return false;
                else return !item;
            }();
            if (isNull) {
                ++pendingNulls;
                continue;
            }
            if (pendingNulls) em_.nulls(pendingNulls);
            pendingNulls = 0;
            if constexpr (isString<E>) writeValue(item);
            else writeReference(item);
        }
        pendingNulls += nullRun;
        if (pendingNulls) em_.nulls(pendingNulls);
    }

    Emitter em_;
};

template <Record T>
std::vector<uint8_t> write(const T& root) {
    return Writer().run(root);
}

} // namespace eng::nrbf
