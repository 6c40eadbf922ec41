/*
 * Writes Bag records with nrbf::write and checks them in two ways: by reading them back, and by
 * looking at the records or the object graph in the bytes. The round trips show that values, nulls
 * and shared pointers survive. The graph and record checks pin down what a round trip can't show,
 * such as strings stored once, the capacity of list arrays and the packing of null runs.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/io/nrbf/Codec.h"
#include "engine/nrbf/TestRecords.h"

using namespace nrbftest;
namespace nrbf = eng::nrbf;

namespace {

// Compares representations, since == treats 0.0 and -0.0 as equal and a NaN as different from
// itself. Types other than float must be eight bytes wide, or the bit_cast will not compile.
template <class F>
bool sameBits(F a, F b) {
    if constexpr (std::is_same_v<F, float>) return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    else return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// As the read result is only expected, not asserted, the returned pointer can be null after a
// failure.
std::shared_ptr<Bag> roundTrip(const Bag& bag) {
    std::shared_ptr<Bag> back;
    const auto result = nrbf::read(nrbf::write(bag), back);
    EXPECT_TRUE(result) << result.message;
    return back;
}

// Returns, in stream order, the kinds of the records that fill array slots. Items of different
// arrays are not told apart, so the bag under test should hold a single array.
std::vector<nrbf::RecordType> itemRecords(const std::vector<uint8_t>& bytes) {
    std::vector<nrbf::RecordInfo> all;
    EXPECT_TRUE(nrbf::listRecords(bytes, all));
    std::vector<nrbf::RecordType> items;
    for (const auto& r : all)
        if (r.place == nrbf::RecordInfo::Place::Item) items.push_back(r.type);
    return items;
}

TEST(NrbfWriterTest, EveryFieldKindSurvivesAWriteReadCycleBitForBit) {
    struct Case {
        float f32;
        double f64;
    };
    // The rows hold values that a conversion through text or a plain comparison could lose: signed
    // zero, infinities, NaN payload bits, the smallest subnormal and the largest finite double.
    const Case cases[] = {
        {0.1f, 0.1},
        {-0.0f, -0.0},
        {std::numeric_limits<float>::infinity(), -std::numeric_limits<double>::infinity()},
        {std::bit_cast<float>(0x7FC00123u), std::bit_cast<double>(0xFFF8000000000BADull)},  // NaNs with payloads
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases) {
        Bag bag;
        bag.inherited = -(int64_t{1} << 62);
        bag.flag = true;
        bag.i32 = std::numeric_limits<int32_t>::min();
        bag.i64 = std::numeric_limits<int64_t>::max();
        bag.f32 = c.f32;
        bag.f64 = c.f64;
        // The Cyrillic word, the space and the emoji take 8 + 1 + 4 bytes in UTF-8, so the text
        // has 213 bytes, above the 127 that one prefix byte can express. The 20,000 bytes of note
        // are above the 16,383 that two can.
        bag.text = std::string(200, 'a') + "ключ 🔑";  // a two-byte length prefix
        bag.note = std::string(20000, 'n');            // a three-byte one
        bag.mode = static_cast<Mode>(-7);              // enumerations keep values outside their names
        auto back = roundTrip(bag);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->inherited, bag.inherited);
        EXPECT_EQ(back->flag, bag.flag);
        EXPECT_EQ(back->i32, bag.i32);
        EXPECT_EQ(back->i64, bag.i64);
        EXPECT_TRUE(sameBits(back->f32, bag.f32)) << c.f32;
        EXPECT_TRUE(sameBits(back->f64, bag.f64)) << c.f64;
        EXPECT_EQ(back->text, bag.text);
        EXPECT_EQ(back->note, bag.note);
        EXPECT_EQ(back->mode, bag.mode);
        EXPECT_FALSE(back->leaf);
        EXPECT_FALSE(back->leaves);
    }
}

TEST(NrbfWriterTest, NullAndEmptyAreKeptApart) {
    Bag bag;
    bag.note = "";
    bag.words = nrbf::makeList<std::string>();
    // One item is a null pointer and the other a leaf with no name, so the null has to survive at
    // both levels.
    bag.leaves = nrbf::makeList<std::shared_ptr<Leaf>>({nullptr, std::make_shared<Leaf>()});
    auto back = roundTrip(bag);
    ASSERT_TRUE(back && back->words && back->leaves);
    EXPECT_EQ(back->note, std::optional<std::string>(""));
    EXPECT_TRUE(back->words->empty());
    ASSERT_EQ(back->leaves->size(), 2u);
    EXPECT_FALSE(back->leaves->at(0));
    EXPECT_FALSE(back->leaves->at(1)->name.has_value());

    // The same bag is written again with both fields unset; they must come back unset and not as
    // the empty string and empty list of the first pass.
    bag.note.reset();
    bag.words.reset();
    back = roundTrip(bag);
    EXPECT_FALSE(back->note.has_value());
    EXPECT_FALSE(back->words);
}

TEST(NrbfWriterTest, SharedObjectsStaySharedAndRepeatedStringsAreWrittenOnce) {
    // The two leaves share a name but are separate objects, which tests that strings are merged by
    // content and objects by identity.
    auto a = std::make_shared<Leaf>(Leaf{"same", 1});
    auto b = std::make_shared<Leaf>(Leaf{"same", 2});
    Bag bag;
    bag.text = "same";
    bag.leaf = a;
    bag.other = a;
    bag.leaves = nrbf::makeList<std::shared_ptr<Leaf>>({b, a, b});
    bag.words = nrbf::makeList<std::string>({"same", "w", "same"});
    const auto bytes = nrbf::write(bag);

    const auto graph = nrbf::parse(bytes);
    int strings = 0;
    // Adds one for each string object in the graph. The bag uses "same" five times, in text, both
    // leaf names and twice in words, and "w" once.
    for (const auto& [id, o] : graph.objects) strings += std::holds_alternative<nrbf::StringObject>(o);
    EXPECT_EQ(strings, 2);  // "same" and "w"

    std::shared_ptr<Bag> back;
    ASSERT_TRUE(nrbf::read(bytes, back));
    // These checks compare pointers, not contents: a sits in leaf, other and slot 1, b in slots 0
    // and 2.
    EXPECT_EQ(back->leaf, back->other);
    EXPECT_EQ(back->leaves->at(1), back->leaf);
    EXPECT_EQ(back->leaves->at(0), back->leaves->at(2));
    EXPECT_NE(back->leaves->at(0), back->leaf);
    EXPECT_EQ(back->leaves->at(0)->n, 2);
    EXPECT_EQ(back->leaf->name, "same");
}

TEST(NrbfWriterTest, ListArraysGrowLikeThePlatformListAndNullRunsAreCompacted) {
    struct Case {
        size_t size;
        int32_t capacity;
    };
    // Capacity starts at 4 and doubles until the items fit: 5 needs 8, 9 needs 16, and 300 needs
    // 512.
    for (const Case c : {Case{1, 4}, Case{4, 4}, Case{5, 8}, Case{9, 16}, Case{300, 512}}) {
        Bag bag;
        bag.leaves = nrbf::makeList(std::vector<std::shared_ptr<Leaf>>(c.size, std::make_shared<Leaf>()));
        const auto graph = nrbf::parse(nrbf::write(bag));
        // Stays at -1 if the graph holds no array, so that case fails the comparison too.
        int32_t length = -1;
        for (const auto& [id, o] : graph.objects)
            if (const auto* a = std::get_if<nrbf::ArrayObject>(&o)) length = a->length;
        EXPECT_EQ(length, c.capacity) << c.size;
    }

    auto leaf = std::make_shared<Leaf>();
    // The vector starts as 300 nulls, and filling slots 0, 2 and 5 leaves gaps of one, two and
    // 294. With the spare slots the last run is 294 + 212 = 506, too long for the one-byte count
    // of ObjectNullMultiple256.
    std::vector<std::shared_ptr<Leaf>> items(300);
    items[0] = leaf;
    items[2] = leaf;
    items[5] = leaf;
    Bag bag;
    bag.leaves = nrbf::makeList(items);
    using T = nrbf::RecordType;
    // One null, a run of two, then 294 trailing nulls and 212 of spare capacity in one record.
    EXPECT_EQ(itemRecords(nrbf::write(bag)), (std::vector<T>{T::MemberReference, T::ObjectNull, T::MemberReference,
                                                             T::ObjectNullMultiple256, T::MemberReference,
                                                             T::ObjectNullMultiple}));
    auto back = roundTrip(bag);
    ASSERT_EQ(back->leaves->size(), 300u);
    EXPECT_EQ(back->leaves->at(5), back->leaves->at(0));
    // Slot 299 lies inside the final null run, and the spare slots after it must not show up in
    // the list's size.
    EXPECT_FALSE(back->leaves->at(299));
}

} // namespace
