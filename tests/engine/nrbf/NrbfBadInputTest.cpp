/*
 * Feeds hand-built, truncated and oversized streams to nrbf::read and checks that each one is
 * refused with the expected ReadStatus and leaves the output pointers null. Most faults sit in one
 * table of small streams that a single test walks, with a watch on the largest allocation. The
 * other tests cut a good stream at each possible length, nest arrays very deeply and repeat one
 * long string many times. The macro has to be defined ahead of AllocationWatch.h, since defining
 * it after the include would have no effect on that header.
 */
#define SPY_DEFINE_ALLOCATION_WATCH
#include "support/AllocationWatch.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/io/nrbf/Codec.h"
#include "engine/nrbf/StreamBuilder.h"
#include "engine/nrbf/TestRecords.h"

using namespace nrbftest;
namespace nrbf = eng::nrbf;
using nrbf::ReadStatus;

namespace {

// The codec supplies the name, so the hand-built list records carry the spelling the reader looks
// for, and a refusal comes from the planted fault instead of an unknown type.
const std::string kLeafList = nrbf::listTypeName<std::shared_ptr<Leaf>>();

// A valid Test.Leaf root up to its member values.
StreamBuilder leafStart() { return std::move(StreamBuilder().header().library(2).classWithTypes(1, "Test.Leaf", leafMembers(), 2)); }

// A Test.Bag root whose one member, leaves, is list 3 with the given items member, size and item records.
StreamBuilder bagWithList(int32_t size) {
    // The values after each class record follow its member list: ref(3) is the bag's only value,
    // then ref(4), size and 0 fill _items, _size and _version. The caller still has to append
    // array 4 with its items and the end record. The chained calls return an lvalue reference, so
    // without std::move the return would copy the builder.
    return std::move(StreamBuilder()
                         .header()
                         .library(2)
                         .classWithTypes(1, "Test.Bag", {sys("leaves", kLeafList)}, 2)
                         .ref(3)
                         .classWithTypes(3, kLeafList, {cls("_items", "Test.Leaf[]", 2), prim("_size"), prim("_version")}, 0)
                         .ref(4)
                         .i32(size)
                         .i32(0));
}

// One row of the table. The stream is held as a function, so it is built when the test reaches the
// row and not during static initialization.
struct BadCase {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
    ReadStatus status;
    bool asBag = false;  // read as a Test.Bag, else as a Test.Leaf
};

// EndOfData is expected where a length promises more than the stream holds, Malformed where the
// bytes contradict the format or each other. A length prefix stores seven bits per byte, lowest
// first, so FF FF FF FF 07 claims 0x7FFFFFFF bytes and runs out of data, while a prefix of six
// bytes is refused as a prefix. The huge list of nulls is consistent in itself and takes few
// bytes, so it has to be refused for its size. Rows may stop without end() when the fault comes
// earlier.
const BadCase kCases[] = {
    {"empty", [] { return std::vector<uint8_t>{}; }, ReadStatus::EndOfData},
    {"no header", [] { return StreamBuilder().library(2).end().bytes(); }, ReadStatus::Malformed},
    {"second header", [] { return StreamBuilder().header().header().end().bytes(); }, ReadStatus::Malformed},
    {"unsupported version", [] { return StreamBuilder().u8(0).i32(1).i32(-1).i32(2).i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"unknown record kind", [] { return leafStart().u8(0x20).bytes(); }, ReadStatus::Malformed},
    {"no root object", [] { return StreamBuilder().header(1).library(2).end().bytes(); }, ReadStatus::Malformed},
    {"unknown root type", [] { return StreamBuilder().header().library(2).classWithTypes(1, "Test.Evil", {}, 2).end().bytes(); }, ReadStatus::Malformed},
    {"root of another saved type", [] { return StreamBuilder().header().library(2).classWithTypes(1, "Test.Stranger", {prim("n")}, 2).i32(0).end().bytes(); }, ReadStatus::WrongType},
    {"right name, wrong library", [] { return StreamBuilder().header().library(2, "Other").classWithTypes(1, "Test.Leaf", leafMembers(), 2).null().i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"unknown type anywhere", [] { return leafStart().null().i32(0).library(5).classWithTypes(6, "System.IO.FileInfo", {}, 5).end().bytes(); }, ReadStatus::Malformed},
    {"reference to a missing id", [] { return leafStart().ref(99).i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"reference to id 0", [] { return leafStart().ref(0).i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"metadata id not defined", [] { return leafStart().null().i32(0).classWithId(5, 77).end().bytes(); }, ReadStatus::Malformed},
    {"library id not defined", [] { return StreamBuilder().header().classWithTypes(1, "Test.Leaf", leafMembers(), 2).bytes(); }, ReadStatus::Malformed},
    {"object id used twice", [] { return leafStart().string(1, "x").i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"huge string length", [] { return leafStart().u8(6).i32(3).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07).bytes(); }, ReadStatus::EndOfData},
    {"overlong length prefix", [] { return leafStart().u8(6).i32(3).u8(0x80).u8(0x80).u8(0x80).u8(0x80).u8(0x80).u8(0x01).bytes(); }, ReadStatus::Malformed},
    {"huge member count", [] { return StreamBuilder().header().library(2).u8(5).i32(1).text("Test.Leaf").i32(0x7FFFFFFF).bytes(); }, ReadStatus::EndOfData},
    {"negative member count", [] { return StreamBuilder().header().library(2).u8(5).i32(1).text("Test.Leaf").i32(-1).bytes(); }, ReadStatus::Malformed},
    {"member listed twice", [] { return StreamBuilder().header().library(2).classWithTypes(1, "Test.Leaf", {prim("n"), prim("n")}, 2).i32(1).i32(2).end().bytes(); }, ReadStatus::Malformed},
    {"huge primitive array", [] { return StreamBuilder().header().u8(15).i32(5).i32(0x7FFFFFFF).u8(8).bytes(); }, ReadStatus::EndOfData},
    {"size beyond its array", [] { return bagWithList(3).binaryArray(4, 2, "Test.Leaf", 2).nulls256(2).end().bytes(); }, ReadStatus::Malformed, true},
    {"negative size", [] { return bagWithList(-1).binaryArray(4, 2, "Test.Leaf", 2).nulls256(2).end().bytes(); }, ReadStatus::Malformed, true},
    {"huge list of nulls", [] { return bagWithList(0x7FFFFFFF).binaryArray(4, 0x7FFFFFFF, "Test.Leaf", 2).nulls(0x7FFFFFFF).end().bytes(); }, ReadStatus::Malformed, true},
    {"null run past the array", [] { return bagWithList(0).binaryArray(4, 2, "Test.Leaf", 2).nulls256(3).end().bytes(); }, ReadStatus::Malformed, true},
    {"empty null run", [] { return bagWithList(0).binaryArray(4, 2, "Test.Leaf", 2).nulls256(0).nulls256(2).end().bytes(); }, ReadStatus::Malformed, true},
    {"null run as a member", [] { return leafStart().nulls256(2).end().bytes(); }, ReadStatus::Malformed},
    {"array of rank 2", [] { return bagWithList(0).binaryArray(4, 1, "Test.Leaf", 2, 2).null().end().bytes(); }, ReadStatus::Malformed, true},
    {"list items of another type", [] { return bagWithList(1).binaryArray(4, 1, "Test.Leaf", 2).ref(5).string(5, "x").end().bytes(); }, ReadStatus::Malformed, true},
    {"wrong primitive type", [] { return StreamBuilder().header().library(2).classWithTypes(1, "Test.Leaf", {prim("n", PrimitiveType::Int64)}, 2).i32(0).i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"string field holding an object", [] { return leafStart().ref(1).i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"object used as two types", [] { return StreamBuilder().header().library(2).classWithTypes(1, "Test.Bag", {cls("leaf", "Test.Leaf", 2), sys("leaves", kLeafList)}, 2).ref(3).ref(3).classWithTypes(3, "Test.Leaf", leafMembers(), 2).null().i32(0).end().bytes(); }, ReadStatus::Malformed, true},
    {"record kind that holds no value", [] { return leafStart().u8(11).bytes(); }, ReadStatus::Malformed},
    {"no message end", [] { return leafStart().null().i32(0).bytes(); }, ReadStatus::EndOfData},
    {"string not UTF-8", [] { return leafStart().string(3, "caf\xE9").i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"string with a surrogate", [] { return leafStart().string(3, "\xED\xA0\x80").i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"string cut inside a character", [] { return leafStart().string(3, "\xE2\x82").i32(0).end().bytes(); }, ReadStatus::Malformed},
    {"unknown member's name not UTF-8", [] {
         // The extra member gets its own value, the second i32(0), so the stream stays aligned and
         // the bad byte in the name is the only fault. A reader that skips unknown members still
         // has to check their names.
         auto members = leafMembers();
         members.push_back(prim("extra\xFF"));
         return StreamBuilder().header().library(2).classWithTypes(1, "Test.Leaf", members, 2).null().i32(0).i32(0).end().bytes();
     }, ReadStatus::Malformed},
};

// Runs each row against the same four checks. The row name is streamed into every failure, because
// the loop would otherwise not tell which stream went wrong.
TEST(NrbfBadInputTest, EachFaultIsReportedWithoutLargeAllocations) {
    for (const BadCase& c : kCases) {
        const auto bytes = c.bytes();
        std::shared_ptr<Bag> bag;
        std::shared_ptr<Leaf> leaf;
        // Listing Stranger makes its name a known one, so a root of that type gives WrongType.
        // Test.Evil is not listed, and the same kind of stream gives Malformed for it.
        const nrbf::TypeName others[] = {Stranger::nrbfType};
        // Created after c.bytes(), so that building the stream falls outside the watch's lifetime.
        spytest::AllocationWatch watch;
        const auto result = c.asBag ? nrbf::read(bytes, bag, others) : nrbf::read(bytes, leaf, others);
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.message;
        EXPECT_FALSE(result.message.empty()) << c.name;
        // Only one of the two pointers is handed to read, and a refused stream must not leave a
        // partly filled object in it.
        EXPECT_FALSE(bag || leaf) << c.name;
        // The limit is 65,536 bytes. Rows that claim 0x7FFFFFFF items or bytes would go far past
        // it if the reader reserved memory from a claimed count before checking it.
        EXPECT_LT(watch.largest(), 64u * 1024) << c.name;
    }
}

// The bag mixes a shared leaf, a null item, strings and two lists, so the cuts fall inside many
// kinds of record.
TEST(NrbfBadInputTest, EveryCutShortStreamIsEndOfData) {
    Bag bag;
    bag.text = "some text";
    bag.leaf = std::make_shared<Leaf>(Leaf{"leaf", 3});
    bag.leaves = nrbf::makeList<std::shared_ptr<Leaf>>({bag.leaf, nullptr});
    bag.words = nrbf::makeList<std::string>({"a", "b"});
    const auto full = nrbf::write(bag);
    // Stops one byte short of the whole stream, which is valid and would read without error.
    for (size_t n = 0; n < full.size(); ++n) {
        std::shared_ptr<Bag> out;
        const auto result = nrbf::read(std::span(full.data(), n), out);
        // Asserts instead of expecting, so a regression stops at the first bad length and does not
        // print a failure for each later one.
        ASSERT_EQ(result.status, ReadStatus::EndOfData) << n;
        // With n at 0 there is nothing to read and the message differs from that of a stream that
        // began and then broke off.
        EXPECT_EQ(result.message, n == 0 ? nrbf::kEmptyStreamMessage : nrbf::kEndOfStreamMessage) << n;
    }
}

TEST(NrbfBadInputTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    StreamBuilder b = leafStart();
    // Completes the leaf with a null name and n of 0, so the arrays that follow are separate
    // records and not member values.
    b.null().i32(0);
    // Each array has one slot and the next array fills it, giving 100,000 levels. Ids start at 10
    // to stay clear of ids 1 and 2, as a repeated id is Malformed too and would hide what is
    // tested. The innermost slot is never filled and no end record follows, so a reader that went
    // all the way down would report EndOfData, not Malformed.
    for (int i = 0; i < 100000; ++i) b.objectArray(10 + i, 1);
    std::shared_ptr<Leaf> leaf;
    const auto result = nrbf::read(b.bytes(), leaf);
    EXPECT_EQ(result.status, ReadStatus::Malformed) << result.message;
}

TEST(NrbfBadInputTest, ManyReferencesToOneLongStringCannotMultiplyIt) {
    // 10,000 list items all naming one 60 KB string: ~600 MB if every copy were made.
    auto b = StreamBuilder()
                 .header()
                 .library(2)
                 .classWithTypes(1, "Test.Bag", {sys("words", nrbf::listTypeName<std::string>())}, 2)
                 .ref(3)
                 .classWithTypes(3, nrbf::listTypeName<std::string>(), {obj("_items", BinaryType::StringArray), prim("_size"), prim("_version")}, 0)
                 .ref(4)
                 .i32(10000)
                 .i32(0)
                 .stringArray(4, 10000)
                 .string(5, std::string(60000, 'x'));
    // Starts at 1 because the string record itself fills the first slot; the 9,999 references fill
    // the rest of the 10,000.
    for (int i = 1; i < 10000; ++i) b.ref(5);
    std::shared_ptr<Bag> bag;
    const auto result = nrbf::read(b.end().bytes(), bag);
    // Each record is well formed and the counts agree, so the refusal can come only from the total
    // amount of text the list would hold.
    EXPECT_EQ(result.status, ReadStatus::Malformed) << result.message;
}

} // namespace
