#pragma once
// A saved stream parsed into its objects by id, before any record type is built from it: classes
// with their member values, arrays with their non-null items, and strings.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/io/nrbf/Records.h"

namespace eng::nrbf {

struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
    std::string className;                           // for SystemClass and Class
    int32_t libraryId = 0;                           // for Class
};

struct ClassMeta {
    std::string name;
    std::string library;  // full library name; empty for system classes
    std::vector<std::string> members;
    std::vector<MemberType> types;  // empty when the record carried no member types
};

// A member or array item: null, a primitive, or the id of an object (inline ones included).
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Ref };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::Int32;
    int32_t ref = 0;
    uint64_t bits = 0;  // the primitive's little-endian bytes
};

struct ClassObject {
    std::shared_ptr<const ClassMeta> meta;
    std::vector<Value> values;  // in meta->members order
};

struct ArrayObject {
    int32_t length = 0;
    bool primitiveItems = false;  // primitive arrays are checked and skipped, never built
    std::vector<std::pair<int32_t, Value>> items;  // non-null items, by rising index
};

struct StringObject {
    std::string text;
};

using Object = std::variant<ClassObject, ArrayObject, StringObject>;

struct Graph {
    int32_t rootId = 0;
    std::unordered_map<int32_t, Object> objects;
};

// One record as met in the stream, for listings.
struct RecordInfo {
    enum class Place : uint8_t { TopLevel, Member, Item };
    RecordType type;
    Place place;
};

} // namespace eng::nrbf
