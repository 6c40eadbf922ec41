/*
 * Appends raw records to one growing byte buffer, with calls that chain so that a test reads like
 * the stream it describes. Class records take Member descriptions, made by the small helper
 * functions, which say how each value is encoded. Nothing checks ids, counts or order, so the
 * caller must follow each class or array record with the values it promises, in order, and must
 * finish with end() if the stream is to be complete. That freedom is also what lets tests plant a
 * fault at an exact spot.
 */
#pragma once
// Builds saved streams record by record, for reader tests that need kinds or faults our writer
// never produces.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/nrbf/ByteWriter.h"
#include "engine/io/nrbf/Describe.h"
#include "engine/io/nrbf/Records.h"

namespace nrbftest {

using eng::nrbf::BinaryType;
using eng::nrbf::PrimitiveType;
using eng::nrbf::RecordType;

// Which fields reach the stream depends on type: primitive for Primitive and PrimitiveArray,
// className for SystemClass and Class, library for Class alone. The others are ignored.
struct Member {
    std::string name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string className;
    int32_t library = 0;
};

inline Member prim(std::string name, PrimitiveType p = PrimitiveType::Int32) {
    return {std::move(name), BinaryType::Primitive, p, {}, 0};
}
// A String member needs no further type information, so the Int32 here is only a filler and is not
// written.
inline Member str(std::string name) { return {std::move(name), BinaryType::String, PrimitiveType::Int32, {}, 0}; }
// The library id should have been introduced by an earlier library() call.
inline Member cls(std::string name, std::string type, int32_t library) {
    return {std::move(name), BinaryType::Class, PrimitiveType::Int32, std::move(type), library};
}
inline Member sys(std::string name, std::string type) {
    return {std::move(name), BinaryType::SystemClass, PrimitiveType::Int32, std::move(type), 0};
}
// For types that need no extra information, such as Object, ObjectArray and StringArray. With
// Class the record would carry an empty class name and library 0.
inline Member obj(std::string name, BinaryType type = BinaryType::Object) {
    return {std::move(name), type, PrimitiveType::Int32, {}, 0};
}
inline Member primArray(std::string name, PrimitiveType p) { return {std::move(name), BinaryType::PrimitiveArray, p, {}, 0}; }

class StreamBuilder {
public:
    // root is the id of the object to be read as the result; that object may come anywhere later
    // in the stream. The last two values are the major and minor version, 1 and 0.
    StreamBuilder& header(int32_t root = 1) {
        rec(RecordType::SerializedStreamHeader);
        out_.i32(root);
        out_.i32(-1);
        out_.i32(1);
        out_.i32(0);
        return *this;
    }
    // Has to come before the first record that uses the id. The default name matches the library
    // of the test record types, so another name makes a known class unknown.
    StreamBuilder& library(int32_t id, std::string_view simple = "TestLib") {
        rec(RecordType::BinaryLibrary);
        out_.i32(id);
        out_.string(eng::nrbf::libraryFullName(simple));
        return *this;
    }
    // ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes when library is 0.
    StreamBuilder& classWithTypes(int32_t id, std::string_view name, const std::vector<Member>& members, int32_t library) {
        rec(library ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
        classInfo(id, name, members);
        // The format puts the type bytes of all members first and their extra information after
        // them, hence two loops. For a leaf, with a string and an Int32, this gives two type bytes
        // and then one byte for the Int32; the string adds nothing.
        for (const auto& m : members) out_.u8(static_cast<uint8_t>(m.type));
        for (const auto& m : members) {
            if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray) out_.u8(static_cast<uint8_t>(m.primitive));
            if (m.type == BinaryType::SystemClass || m.type == BinaryType::Class) out_.string(m.className);
            if (m.type == BinaryType::Class) out_.i32(m.library);
        }
        // The class's own library id closes the record, after all member information, and system
        // classes have none.
        if (library) out_.i32(library);
        return *this;
    }
    // ClassWithMembers, or SystemClassWithMembers when library is 0: no member types.
    StreamBuilder& classWithMembers(int32_t id, std::string_view name, const std::vector<std::string>& names, int32_t library) {
        rec(library ? RecordType::ClassWithMembers : RecordType::SystemClassWithMembers);
        std::vector<Member> members;
        // Only the names are written. The Object type is a placeholder that lets classInfo serve
        // both kinds of class record, and primitive values must then be given with typedI32 or
        // typedF64.
        for (const auto& n : names) members.push_back(obj(n));
        classInfo(id, name, members);
        if (library) out_.i32(library);
        return *this;
    }
    // Reuses the member layout of the class record whose object id is metadata, so only the values
    // follow.
    StreamBuilder& classWithId(int32_t id, int32_t metadata) {
        rec(RecordType::ClassWithId);
        out_.i32(id);
        out_.i32(metadata);
        return *this;
    }
    // The text goes out byte for byte with a length prefix, so tests can pass invalid UTF-8.
    StreamBuilder& string(int32_t id, std::string_view text) {
        rec(RecordType::BinaryObjectString);
        out_.i32(id);
        out_.string(text);
        return *this;
    }
    // The id may belong to an object that is defined later in the stream.
    StreamBuilder& ref(int32_t id) {
        rec(RecordType::MemberReference);
        out_.i32(id);
        return *this;
    }
    StreamBuilder& null() { return rec(RecordType::ObjectNull); }
    // One record stands for n empty array slots. The one-byte count ends at 255; nulls() takes
    // longer runs.
    StreamBuilder& nulls256(uint8_t n) {
        rec(RecordType::ObjectNullMultiple256);
        out_.u8(n);
        return *this;
    }
    StreamBuilder& nulls(int32_t n) {
        rec(RecordType::ObjectNullMultiple);
        out_.i32(n);
        return *this;
    }
    // Carries its own type code, for places where no member type was declared. Where one was, the
    // bare i32() is the right call.
    StreamBuilder& typedI32(int32_t v) {
        rec(RecordType::MemberPrimitiveTyped);
        out_.u8(static_cast<uint8_t>(PrimitiveType::Int32));
        out_.i32(v);
        return *this;
    }
    StreamBuilder& typedF64(double v) {
        rec(RecordType::MemberPrimitiveTyped);
        out_.u8(static_cast<uint8_t>(PrimitiveType::Double));
        out_.f64(v);
        return *this;
    }
    StreamBuilder& binaryArray(int32_t id, int32_t length, std::string_view itemClass, int32_t library, int32_t rank = 1) {
        rec(RecordType::BinaryArray);
        out_.i32(id);
        out_.u8(0);
        out_.i32(rank);
        // Each dimension gets the same length, so rank 2 with length 1 describes a 1 by 1 array
        // that still takes a single item.
        for (int32_t i = 0; i < rank; ++i) out_.i32(length);
        out_.u8(static_cast<uint8_t>(BinaryType::Class));
        out_.string(itemClass);
        out_.i32(library);
        return *this;
    }
    StreamBuilder& objectArray(int32_t id, int32_t length) { return singleArray(RecordType::ArraySingleObject, id, length); }
    StreamBuilder& stringArray(int32_t id, int32_t length) { return singleArray(RecordType::ArraySingleString, id, length); }
    // The values follow as bare integers, without a record byte for each item as in object and
    // string arrays.
    StreamBuilder& intArray(int32_t id, const std::vector<int32_t>& values) {
        rec(RecordType::ArraySinglePrimitive);
        out_.i32(id);
        out_.i32(static_cast<int32_t>(values.size()));
        out_.u8(static_cast<uint8_t>(PrimitiveType::Int32));
        for (int32_t v : values) out_.i32(v);
        return *this;
    }
    // Returns the builder like the other calls, so a test can still append bytes after the end of
    // the message.
    StreamBuilder& end() { return rec(RecordType::MessageEnd); }

    // Raw member values.
    StreamBuilder& i32(int32_t v) {
        out_.i32(v);
        return *this;
    }
    StreamBuilder& f64(double v) {
        out_.f64(v);
        return *this;
    }
    StreamBuilder& u8(uint8_t v) {
        out_.u8(v);
        return *this;
    }
    // Only the length prefix and the bytes, with no record kind or id as in string(); used to
    // spell out a record by hand.
    StreamBuilder& text(std::string_view s) {
        out_.string(s);
        return *this;
    }

    // Returned by value, so the result outlives the temporary builder it is often called on.
    std::vector<uint8_t> bytes() { return out_.bytes(); }

private:
    StreamBuilder& rec(RecordType t) {
        out_.u8(static_cast<uint8_t>(t));
        return *this;
    }
    // The part shared by typed and untyped class records. The count comes from the list itself, so
    // a stream with a false count has to be written with the raw calls.
    void classInfo(int32_t id, std::string_view name, const std::vector<Member>& members) {
        out_.i32(id);
        out_.string(name);
        out_.i32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) out_.string(m.name);
    }
    StreamBuilder& singleArray(RecordType t, int32_t id, int32_t length) {
        rec(t);
        out_.i32(id);
        out_.i32(length);
        return *this;
    }

    eng::nrbf::ByteWriter out_;
};

// The members of Test.Leaf with their types, as the standard producer lists them.
inline std::vector<Member> leafMembers() { return {str("name"), prim("n")}; }

} // namespace nrbftest
