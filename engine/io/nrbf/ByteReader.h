#pragma once
// Bounds-checked little-endian reads over a byte span; running past the end is end-of-data.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace eng::nrbf {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint8_t u8();
    int16_t i16() { return static_cast<int16_t>(fixed(2)); }
    int32_t i32() { return static_cast<int32_t>(static_cast<uint32_t>(fixed(4))); }
    int64_t i64() { return static_cast<int64_t>(fixed(8)); }
    // n bytes (n <= 8) as an unsigned little-endian number.
    uint64_t fixed(size_t n);
    // A string with a 7-bit encoded length prefix; bytes that are not UTF-8 are malformed.
    std::string string();
    // The 7-bit encoded length prefix alone.
    int32_t length();
    void skip(size_t n);
    // Throws end-of-data unless n more bytes are there.
    void need(size_t n) const;

    size_t offset() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

} // namespace eng::nrbf
