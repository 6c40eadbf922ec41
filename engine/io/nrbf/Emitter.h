#pragma once
// The byte-level half of the writer: records, id allocation and what was already written
// (libraries, class metadata, objects, strings). Ids follow the standard producer: they rise by first
// encounter and are shared by objects, libraries and boxed enum values (negative); looking up an
// object that already has an id spends one id unless it repeats the previous lookup.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/nrbf/ByteWriter.h"
#include "engine/io/nrbf/Records.h"

namespace eng::nrbf {

class Emitter {
public:
    struct Lookup {
        int32_t id;
        bool isNew;
    };
    // What an object is to the id table: its address and its role (the object, or a list's items).
    enum class Role : uint8_t { Object, Items, SharedEmptyItems };

    Lookup object(const void* address, Role role);
    Lookup string(std::string_view text);
    int32_t boxId();
    // The library's id, writing its record first when it is new.
    int32_t library(std::string_view simpleName);
    // The object id that first carried this type's metadata, or 0.
    int32_t metadataOf(std::string_view typeName) const;
    void rememberMetadata(std::string_view typeName, int32_t id);

    void header(int32_t rootId);
    void messageEnd() { out.u8(static_cast<uint8_t>(RecordType::MessageEnd)); }
    void record(RecordType type) { out.u8(static_cast<uint8_t>(type)); }
    void classWithId(int32_t id, int32_t metadataId);
    void memberReference(int32_t id);
    void objectString(int32_t id, std::string_view text);
    // A string member or item: null, the string's first occurrence, or a reference to it.
    void stringValue(const std::string* text);
    // n nulls in a row (n >= 1), as one record.
    void nulls(int32_t n);

    // Objects waiting to be written, first referenced first.
    void enqueue(std::function<void()> write) { pending_.push_back(std::move(write)); }
    void drain();

    ByteWriter out;

private:
    struct Key {
        int kind;  // 0 none, 1 object, 2 string, 3 box
        const void* address = nullptr;
        Role role = Role::Object;
        std::string text;
        bool operator==(const Key&) const = default;
    };
    Lookup lookup(Key key);

    int32_t nextId_ = 1;
    std::map<std::pair<const void*, Role>, int32_t> objects_;
    std::map<std::string, int32_t, std::less<>> strings_;
    std::map<std::string, int32_t, std::less<>> libraries_;
    std::map<std::string, int32_t, std::less<>> metadata_;
    Key last_{0, nullptr, Role::Object, {}};
    std::deque<std::function<void()>> pending_;
};

} // namespace eng::nrbf
