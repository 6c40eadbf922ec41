#pragma once
// Reads a whole saved stream into a Graph and checks its structure on the way: every length, count
// and id against the bytes that are there, object and library ids unique, libraries and metadata
// defined before use, nesting of inline records capped. Builds no record type; never allocates
// more than the input can justify. Everything after the message end is ignored.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/io/nrbf/Graph.h"

namespace eng::nrbf {

inline constexpr int kMaxNesting = 32;

// Throws DecodeError. When `listing` is given, every record met is appended to it.
Graph parse(std::span<const uint8_t> bytes, std::vector<RecordInfo>* listing = nullptr);

} // namespace eng::nrbf
