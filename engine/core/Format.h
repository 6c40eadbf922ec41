#pragma once
// Composite formatting of game texts: "{0}", "{1:n0}", "{0:0.#}", "{{" and "}}" around literals, with
// invariant English-style numbers ("," groups of three, "." point, "NaN", "Infinity", "True"/"False").
// Doubles keep 15 significant digits and floats 7 before any rounding, which then goes half away
// from zero, so 1.005 with two decimals gives "1.01".
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec4.hpp>

namespace eng {

// A malformed composite or an unsupported number format.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
concept HasToString = requires(const T& v) {
    { toString(v) } -> std::convertible_to<std::string_view>;
};
} // namespace detail

// One argument of a composite, classified by kind. Enums and other types format through an ADL
// toString(value).
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };

    template <class T>
    FormatArg(const T& v) {  // NOLINT: implicit on purpose, for format(...) arguments
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) {
            kind_ = Kind::Bool;
            i_ = v ? 1 : 0;
        } else if constexpr (std::is_same_v<U, char>) {
            kind_ = Kind::Char;
            text_.assign(1, v);
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            kind_ = Kind::Int;
            i_ = static_cast<int64_t>(v);
        } else if constexpr (std::is_integral_v<U>) {
            kind_ = Kind::UInt;
            u_ = static_cast<uint64_t>(v);
        } else if constexpr (std::is_same_v<U, float>) {
            kind_ = Kind::Float;
            d_ = static_cast<double>(v);
        } else if constexpr (std::is_floating_point_v<U>) {
            kind_ = Kind::Double;
            d_ = static_cast<double>(v);
        } else if constexpr (std::is_pointer_v<U> && std::is_convertible_v<U, const char*>) {
            kind_ = Kind::Text;
            if (v) text_ = v;
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            kind_ = Kind::Text;
            text_ = std::string(std::string_view(v));
        } else if constexpr (detail::HasToString<U>) {
            kind_ = Kind::Text;
            text_ = std::string(std::string_view(toString(v)));
        } else {
            static_assert(sizeof(U) == 0, "no text form for this argument type");
        }
    }

    Kind kind() const { return kind_; }
    // The argument as text in a number format ("" for the plain form).
    std::string toText(std::string_view pattern) const;

private:
    Kind kind_ = Kind::Int;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double d_ = 0;
    std::string text_;
};

std::string formatArgs(std::string_view composite, std::span<const FormatArg> args);

template <class... Args>
std::string format(std::string_view composite, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return formatArgs(composite, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return formatArgs(composite, list);
    }
}

// Six upper-case hex digits "RRGGBB"; each channel clamped to [0, 1], times 255, halves to even.
std::string colorHex(float r, float g, float b);
inline std::string colorHex(const glm::vec4& rgba) { return colorHex(rgba.x, rgba.y, rgba.z); }

} // namespace eng
