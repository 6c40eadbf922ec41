/*
 * Writes records to out and hands out the ids that link them. Every new id comes from nextId_, so
 * the order of lookups, library calls and queued writes decides the numbers in the stream; moving
 * one call changes the ids that follow.
 */
#include "engine/io/nrbf/Emitter.h"

#include "engine/io/nrbf/Describe.h"

namespace eng::nrbf {

Emitter::Lookup Emitter::lookup(Key key) {
    const bool repeat = key == last_;
    int32_t* known = nullptr;
    if (key.kind == 1) {
        auto it = objects_.find({key.address, key.role});
        if (it != objects_.end()) known = &it->second;
    } else if (key.kind == 2) {
        auto it = strings_.find(key.text);
        if (it != strings_.end()) known = &it->second;
    }
    Lookup result{};
    if (known) {
        result = {*known, false};
        // With A and B new as 1 and 2, asking for A again returns 1 and moves nextId_ to 4; asking
        // for A once more spends nothing, so the next new object gets 4.
        if (!repeat) ++nextId_;
    } else {
        result = {nextId_++, true};
        if (key.kind == 1) objects_.emplace(std::pair{key.address, key.role}, result.id);
        else if (key.kind == 2) strings_.emplace(key.text, result.id);
    }
    last_ = std::move(key);
    return result;
}

// The address is the identity, so an object must stay alive until the stream is done: a new one at
// a freed address would get the old id.
Emitter::Lookup Emitter::object(const void* address, Role role) { return lookup(Key{1, address, role, {}}); }

Emitter::Lookup Emitter::string(std::string_view text) { return lookup(Key{2, nullptr, Role::Object, std::string(text)}); }

// Kind 3 is stored in no table, so each call takes a fresh id.
int32_t Emitter::boxId() { return -lookup(Key{3, nullptr, Role::Object, {}}).id; }

int32_t Emitter::library(std::string_view simpleName) {
    auto it = libraries_.find(simpleName);
    if (it != libraries_.end()) return it->second;
    // Takes an id without touching last_, so a library written between two lookups of one object
    // does not end the repeat.
    const int32_t id = nextId_++;
    libraries_.emplace(std::string(simpleName), id);
    record(RecordType::BinaryLibrary);
    out.i32(id);
    out.string(libraryFullName(simpleName));
    return id;
}

int32_t Emitter::metadataOf(std::string_view typeName) const {
    auto it = metadata_.find(typeName);
    return it == metadata_.end() ? 0 : it->second;
}

void Emitter::rememberMetadata(std::string_view typeName, int32_t id) { metadata_.emplace(std::string(typeName), id); }

void Emitter::header(int32_t rootId) {
    record(RecordType::SerializedStreamHeader);
    out.i32(rootId);
    out.i32(-1);
    out.i32(1);
    out.i32(0);
}

void Emitter::classWithId(int32_t id, int32_t metadataId) {
    record(RecordType::ClassWithId);
    out.i32(id);
    out.i32(metadataId);
}

void Emitter::memberReference(int32_t id) {
    record(RecordType::MemberReference);
    out.i32(id);
}

void Emitter::objectString(int32_t id, std::string_view text) {
    record(RecordType::BinaryObjectString);
    out.i32(id);
    out.string(text);
}

void Emitter::stringValue(const std::string* text) {
    if (!text) return nulls(1);
    const Lookup s = string(*text);
    if (s.isNew) objectString(s.id, *text);
    else memberReference(s.id);
}

void Emitter::nulls(int32_t n) {
    if (n == 1) {
        record(RecordType::ObjectNull);
    } else if (n < 256) {
        record(RecordType::ObjectNullMultiple256);
        out.u8(static_cast<uint8_t>(n));
    } else {
        record(RecordType::ObjectNullMultiple);
        out.i32(n);
    }
}

void Emitter::drain() {
    while (!pending_.empty()) {
        // Taken off the queue before it runs; a write that enqueues more only lengthens the loop.
        auto write = std::move(pending_.front());
        pending_.pop_front();
        write();
    }
}

} // namespace eng::nrbf
