/*
 * Writes the byte count in groups of seven bits, lowest first, then the text: 300 becomes AC 02.
 */
#include "engine/io/nrbf/ByteWriter.h"

namespace eng::nrbf {

void ByteWriter::string(std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        u8(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    u8(static_cast<uint8_t>(n));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

} // namespace eng::nrbf
