/*
 * Every read passes need() before it touches the bytes, and the position moves only forward.
 */
#include "engine/io/nrbf/ByteReader.h"

#include "engine/core/Utf8.h"
#include "engine/io/nrbf/Result.h"

namespace eng::nrbf {

void ByteReader::need(size_t n) const {
    if (n > remaining()) throw DecodeError{ReadStatus::EndOfData, kEndOfStreamMessage};
}

uint8_t ByteReader::u8() {
    need(1);
    return bytes_[pos_++];
}

uint64_t ByteReader::fixed(size_t n) {
    need(n);
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += n;
    return v;
}

// Low groups come first: AC 02 gives 0x2C + (2 << 7) = 300.
int32_t ByteReader::length() {
    const size_t at = pos_;
    uint32_t v = 0;
    for (int i = 0; i < 5; ++i) {
        const uint8_t b = u8();
        // The fifth byte supplies bits 28 to 30 only; more would reach the sign bit, and string()
        // needs a length that is not negative.
        if (i == 4 && b > 0x07) break;
        v |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return static_cast<int32_t>(v);
    }
    malformed("Bad string length at offset " + std::to_string(at) + ".");
}

std::string ByteReader::string() {
    const size_t n = static_cast<size_t>(length());
    need(n);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    // The standard reader refuses what its encoding cannot decode.
    if (!Utf8::isValid(s)) malformed("The string at offset " + std::to_string(pos_) + " is not valid UTF-8.");
    // Advanced only after the check, so the message above names where the text starts.
    pos_ += n;
    return s;
}

void ByteReader::skip(size_t n) {
    need(n);
    pos_ += n;
}

} // namespace eng::nrbf
