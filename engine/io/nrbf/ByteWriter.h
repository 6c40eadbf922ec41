/*
 * Appends each value to one buffer, with multi-byte numbers all passing through fixed().
 */
#pragma once
// Little-endian writes into a growing byte buffer, with the stream's 7-bit length-prefixed strings.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng::nrbf {

class ByteWriter {
public:
    void u8(uint8_t v) { bytes_.push_back(v); }
    void i32(int32_t v) { fixed(static_cast<uint32_t>(v), 4); }
    void i64(int64_t v) { fixed(static_cast<uint64_t>(v), 8); }
    void f32(float v) { fixed(std::bit_cast<uint32_t>(v), 4); }
    void f64(double v) { fixed(std::bit_cast<uint64_t>(v), 8); }
    void boolean(bool v) { u8(v ? 1 : 0); }
    void string(std::string_view s);

    // The live buffer, not a copy; a caller may move it out.
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    // Lowest byte first: 0x01020304 with n = 4 is stored as 04 03 02 01.
    void fixed(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

} // namespace eng::nrbf
