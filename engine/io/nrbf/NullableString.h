#pragma once
// A saved text that the standard writer may have stored as null. Everywhere the game uses it, it is
// plain text ("" when null, which matches no key); a null read from a file is written back as null,
// so a stored file does not change on its first save.
#include <string>
#include <utility>

namespace eng::nrbf {

class NullableString : public std::string {
public:
    NullableString() = default;
    NullableString(const char* text) : std::string(text) {}
    NullableString(std::string text) : std::string(std::move(text)) {}
    NullableString& operator=(std::string text) {
        std::string::operator=(std::move(text));
        null_ = false;
        return *this;
    }
    NullableString& operator=(const char* text) { return *this = std::string(text); }

    static NullableString null() {
        NullableString n;
        n.null_ = true;
        return n;
    }
    bool has_value() const { return !null_; }

private:
    bool null_ = false;
};

} // namespace eng::nrbf
