/*
 * Turns the byte stream into a Graph in one forward pass. Parser::run checks the header, then
 * takes top-level records until the message end; class and array records read their contents
 * through valueRecord, which recurses into objects stored inline. All steps share one reader
 * position and the library, metadata and object tables. A library or a class's metadata must
 * therefore come before its first use, while a reference may name an object that comes later. Bad
 * input ends the pass with an exception.
 */
#include "engine/io/nrbf/Parser.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/io/nrbf/ByteReader.h"
#include "engine/io/nrbf/Result.h"

namespace eng::nrbf {

namespace {

using Place = RecordInfo::Place;

bool isClassRecord(RecordType t) {
    return t == RecordType::ClassWithId || t == RecordType::SystemClassWithMembers ||
           t == RecordType::ClassWithMembers || t == RecordType::SystemClassWithMembersAndTypes ||
           t == RecordType::ClassWithMembersAndTypes;
}

bool isArrayRecord(RecordType t) {
    return t == RecordType::BinaryArray || t == RecordType::ArraySinglePrimitive ||
           t == RecordType::ArraySingleObject || t == RecordType::ArraySingleString;
}

// Good for one run: the tables fill up as records are read, and run moves the graph out at the
// end.
class Parser {
public:
    Parser(std::span<const uint8_t> bytes, std::vector<RecordInfo>* listing) : in_(bytes), listing_(listing) {}

    Graph run() {
        // Empty input gets its own status, EndOfData, so a caller can tell it from a damaged
        // stream.
        if (in_.remaining() == 0) throw DecodeError{ReadStatus::EndOfData, kEmptyStreamMessage};
        if (in_.u8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            malformed("The stream does not start with a serialization header.");
        if (listing_) listing_->push_back({RecordType::SerializedStreamHeader, Place::TopLevel});
        header();
        while (topLevelRecord()) {
        }
        // Can only be checked here, since the header names the root before any object has been
        // read. checkTypes relies on it.
        if (!graph_.objects.contains(graph_.rootId))
            malformed("The root object " + std::to_string(graph_.rootId) + " is not in the stream.");
        return std::move(graph_);
    }

private:
    std::string at() const { return " at offset " + std::to_string(in_.offset()) + "."; }

    // Reads the byte that opens a record and notes it in the listing, if there is one. The range
    // check comes before the cast, and the offset is lowered by one because the byte has already
    // been consumed.
    RecordType recordType(Place place) {
        const uint8_t b = in_.u8();
        if (b > static_cast<uint8_t>(RecordType::ArraySingleString))
            malformed("Unknown record type " + std::to_string(b) + " at offset " + std::to_string(in_.offset() - 1) + ".");
        const auto t = static_cast<RecordType>(b);
        if (listing_) listing_->push_back({t, place});
        return t;
    }

    void header() {
        graph_.rootId = in_.i32();
        in_.i32();  // header id
        const int32_t major = in_.i32();
        const int32_t minor = in_.i32();
        if (major != 1 || minor != 0)
            malformed("Unsupported stream version " + std::to_string(major) + "." + std::to_string(minor) + ".");
    }

    // False at the message end.
    bool topLevelRecord() {
        const RecordType t = recordType(Place::TopLevel);
        if (t == RecordType::MessageEnd) return false;
        if (t == RecordType::BinaryLibrary) library();
        else if (isClassRecord(t)) classRecord(t);
        else if (isArrayRecord(t)) arrayRecord(t);
        else if (t == RecordType::BinaryObjectString) stringRecord();
        else malformed(std::string("A ") + toString(t) + " record cannot stand alone" + at());
        return true;
    }

    void library() {
        const int32_t id = in_.i32();
        std::string name = in_.string();
        // emplace leaves an existing entry alone and reports false, so a repeated id is refused,
        // not overwritten.
        if (id == 0 || !libraries_.emplace(id, std::move(name)).second)
            malformed("Library id " + std::to_string(id) + " is invalid or used twice" + at());
    }

    const std::string& libraryName(int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) malformed("Library id " + std::to_string(id) + " is not defined" + at());
        return it->second;
    }

    // Enters a finished object; classes, arrays and strings share this one id space. Negative ids
    // pass, because the emitter gives them to boxed enum values.
    void define(int32_t id, Object object) {
        if (id == 0 || !graph_.objects.emplace(id, std::move(object)).second)
            malformed("Object id " + std::to_string(id) + " is invalid or used twice" + at());
    }

    PrimitiveType primitiveType() {
        const uint8_t b = in_.u8();
        // Accepts 1 to 16 without 4, so the switches over the result meet no other value.
        const bool known = (b >= 1 && b <= 3) || (b >= 5 && b <= 16);
        if (!known) malformed("Unknown primitive type " + std::to_string(b) + at());
        return static_cast<PrimitiveType>(b);
    }

    // A primitive's bytes; Char and Decimal are checked and skipped (no record holds them).
    Value primitive(PrimitiveType p) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = p;
        switch (p) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: v.bits = in_.fixed(1); break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: v.bits = in_.fixed(2); break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: v.bits = in_.fixed(4); break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: v.bits = in_.fixed(8); break;
        case PrimitiveType::Char: {
            const uint8_t lead = in_.u8();
            // The lead byte gives the length of a UTF-8 character: 0x41 needs no more bytes, 0xE2
            // needs two. A continuation byte such as 0x80 cannot lead, so it gets 4 and is refused
            // below.
            const size_t more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
            if (more > 3) malformed("Bad character" + at());
            in_.skip(more);
            break;
        }
        // A decimal is stored as text with a length prefix, so reading a string moves past it.
        case PrimitiveType::Decimal: in_.string(); break;
        }
        return v;
    }

    MemberType memberType(BinaryType type) {
        MemberType m;
        m.type = type;
        switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: m.primitive = primitiveType(); break;
        case BinaryType::SystemClass: m.className = in_.string(); break;
        case BinaryType::Class:
            m.className = in_.string();
            m.libraryId = in_.i32();
            // Called only for its check: an undefined library id is refused here and not when the
            // class is met.
            libraryName(m.libraryId);
            break;
        // The other kinds store nothing beyond their kind byte.
        default: break;
        }
        return m;
    }

    BinaryType binaryType() {
        const uint8_t b = in_.u8();
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray)) malformed("Unknown member type " + std::to_string(b) + at());
        return static_cast<BinaryType>(b);
    }

    int32_t count() {
        const int32_t n = in_.i32();
        // Callers cast the count to size_t, where -1 would turn into a huge number.
        if (n < 0) malformed("Negative count " + std::to_string(n) + at());
        return n;
    }

    std::shared_ptr<const ClassMeta> classMeta(RecordType t) {
        auto meta = std::make_shared<ClassMeta>();
        meta->name = in_.string();
        const int32_t n = count();
        // Holding the count against the bytes left, before reserve, keeps a short stream with a
        // huge count from claiming memory.
        in_.need(static_cast<size_t>(n));  // every member name takes a byte at least
        meta->members.reserve(static_cast<size_t>(n));
        std::unordered_set<std::string> seen;
        for (int32_t i = 0; i < n; ++i) {
            meta->members.push_back(in_.string());
            if (!seen.insert(meta->members.back()).second)
                malformed("Member '" + meta->members.back() + "' of '" + meta->name + "' is listed twice" + at());
        }
        if (t == RecordType::ClassWithMembersAndTypes || t == RecordType::SystemClassWithMembersAndTypes) {
            in_.need(static_cast<size_t>(n));
            std::vector<BinaryType> kinds;
            kinds.reserve(static_cast<size_t>(n));
            // All kind bytes come first and the details follow in a second run, hence two loops.
            // For an int A and a class B the order is kind A, kind B, A's primitive type, then B's
            // class name and library id.
            for (int32_t i = 0; i < n; ++i) kinds.push_back(binaryType());
            meta->types.reserve(static_cast<size_t>(n));
            for (BinaryType k : kinds) meta->types.push_back(memberType(k));
        }
        // The library id stands after the member types, so it must be read last. System classes
        // have none and keep an empty library.
        if (t == RecordType::ClassWithMembers || t == RecordType::ClassWithMembersAndTypes)
            meta->library = libraryName(in_.i32());
        return meta;
    }

    // Reads a class object with its member values and returns its id. A ClassWithId record borrows
    // the metadata of an earlier object, named by that object's id; the other kinds bring their
    // own.
    int32_t classRecord(RecordType t) {
        int32_t id = in_.i32();
        std::shared_ptr<const ClassMeta> meta;
        if (t == RecordType::ClassWithId) {
            const int32_t metaId = in_.i32();
            auto it = metas_.find(metaId);
            if (it == metas_.end()) malformed("Metadata id " + std::to_string(metaId) + " is not defined" + at());
            meta = it->second;
        } else {
            meta = classMeta(t);
            // Registered before the values are read, so an object of the same class nested inside
            // this one can already refer to the metadata.
            if (!metas_.emplace(id, meta).second) malformed("Object id " + std::to_string(id) + " is used twice" + at());
        }
        ClassObject object{meta, {}};
        // Borrowed metadata can list many members while few bytes remain. Each value takes at
        // least one byte, so the smaller number is enough.
        object.values.reserve(std::min(meta->members.size(), in_.remaining()));
        for (size_t i = 0; i < meta->members.size(); ++i) {
            // Only a member declared primitive is stored as bare bytes. Anything else, and every
            // member of a class without types, starts with a record type byte.
            if (!meta->types.empty() && meta->types[i].type == BinaryType::Primitive)
                object.values.push_back(primitive(meta->types[i].primitive));
            else
                object.values.push_back(valueRecord(Place::Member, nullptr));
        }
        // Entered after its members, so inline objects reach the graph before the object that
        // holds them.
        define(id, std::move(object));
        return id;
    }

    int32_t stringRecord() {
        const int32_t id = in_.i32();
        define(id, StringObject{in_.string()});
        return id;
    }

    void skipPrimitives(PrimitiveType p, int32_t length) {
        size_t size = 0;
        switch (p) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: size = 1; break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: size = 2; break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: size = 4; break;
        case PrimitiveType::Char:
        // These two vary in length, so they have to be walked one by one; the rest is skipped in a
        // single step.
        case PrimitiveType::Decimal:
            for (int32_t i = 0; i < length; ++i) primitive(p);
            return;
        default: size = 8; break;
        }
        in_.skip(size * static_cast<size_t>(length));
    }

    int32_t arrayRecord(RecordType t) {
        const int32_t id = in_.i32();
        ArrayObject array;
        if (t == RecordType::BinaryArray) {
            const uint8_t shape = in_.u8();
            if (shape > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
                malformed("Unknown array shape " + std::to_string(shape) + at());
            const int32_t rank = in_.i32();
            // The code below reads one length and at most one lower bound, which fits rank 1 only.
            if (rank != 1) malformed("Arrays of rank " + std::to_string(rank) + " are not supported" + at());
            array.length = count();
            const auto kind = static_cast<BinaryArrayType>(shape);
            // The bound is read to keep the position right and then dropped; items count from 0 in
            // any case.
            if (kind == BinaryArrayType::SingleOffset || kind == BinaryArrayType::JaggedOffset ||
                kind == BinaryArrayType::RectangularOffset)
                in_.i32();  // lower bound
            const MemberType item = memberType(binaryType());
            if (item.type == BinaryType::Primitive) {
                array.primitiveItems = true;
                skipPrimitives(item.primitive, array.length);
            } else {
                items(array);
            }
        } else if (t == RecordType::ArraySinglePrimitive) {
            array.length = count();
            array.primitiveItems = true;
            // Here the length comes before the item type; in a BinaryArray the type comes last.
            skipPrimitives(primitiveType(), array.length);
        } else {
            array.length = count();
            items(array);
        }
        define(id, std::move(array));
        return id;
    }

    // Reads records until the array's length is covered, keeping only non-null items. For length
    // 5, a value, a null run of 3 and a value give items at 0 and 4.
    void items(ArrayObject& array) {
        int64_t pos = 0;
        while (pos < array.length) {
            int32_t run = 0;
            Value v = valueRecord(Place::Item, &run);
            // run stays 0 for a value or a single null, so a positive number always means a run.
            if (run > 0) {
                // At position 1 of 5 a run of 4 still fits and 5 does not. Comparing with the
                // space left avoids adding an unchecked number.
                if (run > array.length - pos) malformed("A null run passes the end of its array" + at());
                pos += run;
                continue;
            }
            if (v.kind != Value::Kind::Null) array.items.emplace_back(static_cast<int32_t>(pos), v);
            ++pos;
        }
    }

    // A member value or array item. Null runs are only allowed where `nullRun` is given.
    Value valueRecord(Place place, int32_t* nullRun) {
        for (;;) {
            const RecordType t = recordType(place);
            switch (t) {
            // A library may be written just before the value that needs it, so it is stored and
            // the loop reads on.
            case RecordType::BinaryLibrary: library(); continue;
            case RecordType::MemberPrimitiveTyped: return primitive(primitiveType());
            case RecordType::MemberReference: {
                const int32_t id = in_.i32();
                // Boxed values have negative ids but are stored inline, so they reach ref below
                // without this check.
                if (id <= 0) malformed("Reference to invalid id " + std::to_string(id) + at());
                return ref(id);
            }
            case RecordType::ObjectNull: return {};
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // A class member fills exactly one slot, so only items can take a run.
                if (!nullRun) malformed("A null run outside an array" + at());
                const int32_t n = t == RecordType::ObjectNullMultiple256 ? in_.u8() : in_.i32();
                if (n < 1) malformed("Bad null run length " + std::to_string(n) + at());
                *nullRun = n;
                return {};
            }
            case RecordType::BinaryObjectString: return ref(stringRecord());
            default: break;
            }
            if (!isClassRecord(t) && !isArrayRecord(t))
                malformed(std::string("A ") + toString(t) + " record cannot hold a value" + at());
            // Each inline object adds native stack frames, so the limit stops a deeply nested
            // stream before the stack runs out. Top-level records do not count.
            if (++depth_ > kMaxNesting) malformed("Records nest too deep" + at());
            const int32_t id = isClassRecord(t) ? classRecord(t) : arrayRecord(t);
            --depth_;
            return ref(id);
        }
    }

    // Stores the id unresolved, because the object may come later in the stream.
    static Value ref(int32_t id) {
        Value v;
        v.kind = Value::Kind::Ref;
        v.ref = id;
        return v;
    }

    ByteReader in_;
    std::vector<RecordInfo>* listing_;
    Graph graph_;
    std::unordered_map<int32_t, std::string> libraries_;
    // Keyed by the id of the object whose record carried the metadata; objects that borrow it
    // share the same ClassMeta and add no entry.
    std::unordered_map<int32_t, std::shared_ptr<const ClassMeta>> metas_;
    int depth_ = 0;
};

} // namespace

Graph parse(std::span<const uint8_t> bytes, std::vector<RecordInfo>* listing) {
    return Parser(bytes, listing).run();
}

} // namespace eng::nrbf
