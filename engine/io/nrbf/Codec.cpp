/*
 * Checks a parsed graph against the types a record may contain, before the read template binds
 * anything, and lists the records of a stream. checkTypes judges the root first, so a known but
 * different record gives WrongType, and then every class in the graph, reachable from the root or
 * not.
 */
#include "engine/io/nrbf/Codec.h"

namespace eng::nrbf::detail {

namespace {
bool sameType(const ClassMeta& meta, TypeName type) {
    return meta.name == type.fullName && librarySimpleName(meta.library) == type.library;
}

[[noreturn]] void unknownType(const ClassMeta& meta) {
    malformed("Type '" + meta.name + (meta.library.empty() ? "'" : "' of '" + meta.library + "'") +
              " is not a saved record type.");
}
} // namespace

void checkTypes(const Graph& graph, const Schema& schema, TypeName expected, std::span<const TypeName> otherRoots) {
    // parse has made sure the root id is present; otherwise at would throw std::out_of_range,
    // which read does not catch.
    const auto* root = std::get_if<ClassObject>(&graph.objects.at(graph.rootId));
    if (!root) malformed("The root object is not a class.");
    if (!sameType(*root->meta, expected)) {
        for (const TypeName& other : otherRoots)
            if (sameType(*root->meta, other))
                throw DecodeError{ReadStatus::WrongType, "The stored record is a '" + root->meta->name + "', not a '" +
                                                             std::string(expected.fullName) + "'."};
        unknownType(*root->meta);
    }
    for (const auto& [id, object] : graph.objects) {
        const auto* c = std::get_if<ClassObject>(&object);
        if (!c) continue;
        auto known = schema.classes.find(c->meta->name);
        // A list's name includes its item type, so the name alone decides; a record's library must
        // match too.
        const bool ok = known != schema.classes.end() ? librarySimpleName(c->meta->library) == known->second
                                                      : schema.lists.contains(c->meta->name);
        if (!ok) unknownType(*c->meta);
    }
}

} // namespace eng::nrbf::detail

namespace eng::nrbf {

ReadResult listRecords(std::span<const uint8_t> bytes, std::vector<RecordInfo>& out) {
    out.clear();
    try {
        // Records met before a failure stay in out.
        parse(bytes, &out);
        return {};
    } catch (const DecodeError& e) {
        return {e.status, e.message};
    }
}

} // namespace eng::nrbf
