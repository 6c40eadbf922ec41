#pragma once
// Reading and writing one saved record graph in the binary object-graph stream (MS-NRBF).
//   write(record)                   -> the stream, as the standard producer writes it
//   read<T>(bytes, out, otherRoots) -> Ok with `out` set, or EndOfData / Malformed / WrongType
// The reader is strict and bounded: it builds only T and the types T's description reaches, any
// other type name is malformed, and a stream whose root is one of `otherRoots` is of the wrong type.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/io/nrbf/Binder.h"
#include "engine/io/nrbf/Describe.h"
#include "engine/io/nrbf/Parser.h"
#include "engine/io/nrbf/Result.h"
#include "engine/io/nrbf/Writer.h"

namespace eng::nrbf {

namespace detail {
// Checks the root's type and every class name in the graph against the schema; throws DecodeError.
void checkTypes(const Graph& graph, const Schema& schema, TypeName expected, std::span<const TypeName> otherRoots);
} // namespace detail

template <Record T>
ReadResult read(std::span<const uint8_t> bytes, std::shared_ptr<T>& out, std::span<const TypeName> otherRoots = {}) {
    try {
        const Graph graph = parse(bytes);
        detail::checkTypes(graph, schemaOf<T>(), T::nrbfType, otherRoots);
        auto root = Binder(graph, bytes.size()).root<T>();
        out = std::move(root);
        return {};
    } catch (const DecodeError& e) {
        return {e.status, e.message};
    }
}

// The records of a stream in order, for listings and tests.
ReadResult listRecords(std::span<const uint8_t> bytes, std::vector<RecordInfo>& out);

} // namespace eng::nrbf
