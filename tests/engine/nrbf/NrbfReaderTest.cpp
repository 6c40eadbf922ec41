/*
 * Reads valid hand-built streams whose record forms or order differ between tests, and checks the
 * objects that come out. Each test builds its bytes with StreamBuilder, passes them through readOk
 * and then inspects the resulting record. Together they cover untyped class records, objects
 * defined after they are referenced, bare arrays in list fields, unknown and absent members, and
 * lists without an item array.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/nrbf/Codec.h"
#include "engine/nrbf/StreamBuilder.h"
#include "engine/nrbf/TestRecords.h"

using namespace nrbftest;
namespace nrbf = eng::nrbf;

namespace {

// Both names come from the codec, so the list records below match the types of the fields they are
// read into.
const std::string kLeafList = nrbf::listTypeName<std::shared_ptr<Leaf>>();
const std::string kWordList = nrbf::listTypeName<std::string>();

// A failed read is recorded with its message but does not stop the test, and the pointer may then
// be null. Callers therefore assert on it before looking inside.
template <class T>
std::shared_ptr<T> readOk(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<T> out;
    const auto result = nrbf::read(bytes, out);
    EXPECT_TRUE(result) << result.message;
    return out;
}

TEST(NrbfReaderTest, ReadsRecordsWithoutMemberTypes) {
    // Class and system-class records without types carry their primitives as typed member records;
    // the list's items are an object array.
    auto bytes = StreamBuilder()
                     .header()
                     .library(2)
                     .classWithMembers(1, "Test.Bag", {"f64", "leaves", "i32"}, 2)
                     .typedF64(NAN)
                     .ref(5)
                     .typedI32(-3)
                     .classWithMembers(5, kLeafList, {"_items", "_size", "_version"}, 0)
                     .ref(6)
                     .typedI32(2)
                     .typedI32(9)
                     .objectArray(6, 3)
                     .ref(7)
                     .nulls256(2)
                     .classWithMembers(7, "Test.Leaf", {"name", "n"}, 2)
                     .string(8, "x")
                     .typedI32(4)
                     .end()
                     .bytes();
    // The members are listed as f64, leaves, i32, which is not the order of Bag's fields, so
    // values have to be matched by name. Array 6 has three slots, one reference and a run of two
    // nulls; _size 2 keeps leaf 7 and the first null.
    auto bag = readOk<Bag>(bytes);
    ASSERT_TRUE(bag && bag->leaves);
    // NaN is unequal to itself, so an equality check would fail even on a correct read.
    EXPECT_TRUE(std::isnan(bag->f64));
    EXPECT_EQ(bag->i32, -3);
    ASSERT_EQ(bag->leaves->size(), 2u);  // _size counts, not the array's length
    EXPECT_EQ(bag->leaves->at(0)->name, "x");
    EXPECT_EQ(bag->leaves->at(0)->n, 4);
    EXPECT_FALSE(bag->leaves->at(1));
}

TEST(NrbfReaderTest, AcceptsBareArraysInListFieldsAndLaterDefinitions) {
    // The root comes last, a bare class array and a bare string array stand in for lists, and a
    // library record sits right before the inline value that first needs it.
    auto bytes = StreamBuilder()
                     .header(1)
                     .library(2)
                     .binaryArray(5, 2, "Test.Leaf", 2)
                     .ref(7)
                     .null()
                     .stringArray(6, 3)
                     .string(8, "a")
                     .null()
                     .ref(8)
                     .classWithTypes(7, "Test.Leaf", leafMembers(), 2)
                     .ref(8)
                     .i32(11)
                     .classWithTypes(1, "Test.Bag",
                                     {obj("leaves", BinaryType::ObjectArray), obj("words", BinaryType::StringArray),
                                      obj("mode"), cls("other", "Test.Leaf", 2)},
                                     2)
                     .ref(5)
                     .ref(6)
                     .library(9)
                     .classWithTypes(-10, "Test.Mode", {prim("value__")}, 9)
                     .i32(1)
                     .ref(7)
                     .end()
                     .bytes();
    auto bag = readOk<Bag>(bytes);
    ASSERT_TRUE(bag && bag->leaves && bag->words);
    ASSERT_EQ(bag->leaves->size(), 2u);
    // Compares pointers: the array item and the member both name object 7 and must share one Leaf,
    // although the array refers to it before it is defined.
    EXPECT_EQ(bag->leaves->at(0), bag->other);
    EXPECT_EQ(bag->other->name, "a");
    EXPECT_EQ(bag->other->n, 11);
    EXPECT_EQ(*bag->words, (std::vector<std::string>{"a", "", "a"}));  // a null string item reads empty
    // The enumeration arrives as an inline class record with the single member value__, here 1.
    // Its library id 9 carries the same library name as id 2, so the type must be matched by name
    // and not by id.
    EXPECT_EQ(bag->mode, Mode::On);
}

TEST(NrbfReaderTest, SkipsUnknownMembersDefaultsMissingOnesAndIgnoresTrailingBytes) {
    // The two zeros after the array are together the eight bytes of the Int64 member more.
    // Skipping extra and more has to consume exactly their bytes, or the reader would miss the end
    // record. What follows that record is not a valid record sequence and must not be looked at.
    auto bytes = StreamBuilder()
                     .header()
                     .library(2)
                     .classWithTypes(1, "Test.Leaf", {prim("n"), primArray("extra", PrimitiveType::Int32), prim("more", PrimitiveType::Int64)}, 2)
                     .i32(5)
                     .intArray(3, {1, 2, 3})
                     .i32(0)
                     .i32(0)
                     .end()
                     .u8(0xEE)
                     .text("leftovers of a longer old file")
                     .bytes();
    auto leaf = readOk<Leaf>(bytes);
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->n, 5);
    // The stream does not list name at all, so the field keeps its default, an empty optional.
    EXPECT_FALSE(leaf->name.has_value());
}

// The list object itself exists and only its _items is null, so the field must be a non-null list
// of length zero.
TEST(NrbfReaderTest, AListWithoutItemsIsEmpty) {
    auto bytes = StreamBuilder()
                     .header()
                     .library(2)
                     .classWithTypes(1, "Test.Bag", {sys("leaves", kLeafList)}, 2)
                     .ref(3)
                     .classWithTypes(3, kLeafList, {obj("_items", BinaryType::ObjectArray), prim("_size"), prim("_version")}, 0)
                     .null()
                     .i32(0)
                     .i32(0)
                     .end()
                     .bytes();
    auto bag = readOk<Bag>(bytes);
    ASSERT_TRUE(bag && bag->leaves);
    EXPECT_TRUE(bag->leaves->empty());
}

} // namespace
