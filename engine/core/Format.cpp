/*
 * Expands composite texts such as "{0:n0}" and turns numbers into text. formatArgs copies the
 * literal parts and hands each item's pattern to FormatArg::toText, which parses it into a
 * NumberPattern for numbers. A finite float or double, or an integer with a pattern, is split into
 * decimal Digits, rounded on those digits if the pattern limits decimals, and laid out by fixed or
 * general. Malformed input throws FormatError and no partial text is returned.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Numeric.h"

namespace eng {

namespace {

// A decimal number as significant digits: value = 0.digits * 10^scale. No trailing zeros; no digits is 0.
struct Digits {
    std::string d;
    // Place of the decimal point relative to the first digit: 1500 is d "15" with scale 4, 0.05 is
    // d "5" with scale -1.
    int scale = 0;
    bool negative = false;

    bool isZero() const { return d.empty(); }
    void trim() {
        while (!d.empty() && d.back() == '0') d.pop_back();
        if (d.empty()) scale = 0;
    }
};

Digits fromInteger(uint64_t magnitude, bool negative) {
    Digits n;
    n.negative = negative;
    n.d = std::to_string(magnitude);
    n.scale = static_cast<int>(n.d.size());
    if (magnitude == 0) n.d.clear();
    n.trim();
    return n;
}

// The value rounded to `precision` significant digits (exactly rounded from its binary value).
Digits fromFloating(double v, int precision) {
    Digits n;
    n.negative = std::signbit(v);
    if (v == 0) return n;
    char buf[64];
    // One digit comes before the point, so precision - 1 decimals give precision digits. 1.005 at
    // 15 digits prints as 1.00500000000000e+00, hence d "1005" and scale 1.
    const int len = std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    const char* e = std::find(buf, buf + len, 'e');
    // Only digits are taken, so whichever decimal separator the C locale prints is dropped.
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') n.d.push_back(*p);
    n.scale = std::atoi(e + 1) + 1;
    n.trim();
    return n;
}

// Keeps `decimals` digits after the point, rounding half away from zero on the digits.
void roundTo(Digits& n, int decimals) {
    // keep is how many leading digits survive. 1.005 to 2 decimals keeps 3, and the dropped 5
    // turns "100" into "101", so 1.01.
    const int keep = n.scale + decimals;
    if (keep >= static_cast<int>(n.d.size())) return;
    // The value is below a tenth of the last kept place, so it can only round to zero: 0.0005 to 2
    // decimals has keep -1.
    if (keep < 0) {
        n.d.clear();
        n.scale = 0;
        return;
    }
    const bool up = n.d[static_cast<size_t>(keep)] >= '5';
    n.d.resize(static_cast<size_t>(keep));
    if (up) {
        // Nines are dropped as the carry passes them. If none are left the result is a power of
        // ten: 9.996 to 2 decimals goes from "999" to "1" with scale 2, that is 10.
        int i = keep - 1;
        while (i >= 0 && n.d[static_cast<size_t>(i)] == '9') n.d.resize(static_cast<size_t>(i--));
        if (i < 0) {
            n.d = "1";
            n.scale += 1;
        } else {
            n.d[static_cast<size_t>(i)]++;
        }
    }
    n.trim();
}

// Indexes outside the stored digits read as 0, which supplies trimmed trailing zeros and, when the
// scale is negative, the zeros right after the point.
char digitAt(const Digits& n, int index) {
    return index >= 0 && index < static_cast<int>(n.d.size()) ? n.d[static_cast<size_t>(index)] : '0';
}

// A scale of zero or less yields no digits before padding, so with minDigits 0 the value 0.5 shows
// as ".5".
std::string integerPart(const Digits& n, int minDigits) {
    std::string s;
    for (int i = 0; i < n.scale; ++i) s.push_back(digitAt(n, i));
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
    return s;
}

std::string grouped(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the count of digits left is a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Fixed notation with at least minFrac and at most maxFrac decimals (already rounded to maxFrac).
std::string fixed(const Digits& n, int minInt, int minFrac, int maxFrac, bool group) {
    std::string ip = integerPart(n, minInt);
    if (group) ip = grouped(ip);
    std::string fp;
    for (int k = 0; k < maxFrac; ++k) fp.push_back(digitAt(n, n.scale + k));
    while (static_cast<int>(fp.size()) > minFrac && fp.back() == '0') fp.pop_back();
    std::string out;
    // A value that shows as zero carries no sign.
    if (n.negative && !n.isZero()) out.push_back('-');
    out += ip;
    if (!fp.empty()) out += "." + fp;
    return out;
}

// The plain form: up to `precision` significant digits, exponent form when the exponent is at least
// the precision or below -4.
std::string general(const Digits& n, int precision) {
    if (n.isZero()) return "0";
    std::string out = n.negative ? "-" : "";
    // With precision 7, 1234567 (scale 7) stays plain and ten million (scale 8) gives 1E+07;
    // 0.0001 (scale -3) stays plain and 0.00001 gives 1E-05.
    if (n.scale > precision || n.scale < -3) {
        out.push_back(n.d[0]);
        if (n.d.size() > 1) out += "." + n.d.substr(1);
        const int exp = n.scale - 1;
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        return out + buf;
    }
    if (n.scale <= 0) return out + "0." + std::string(static_cast<size_t>(-n.scale), '0') + n.d;
    out += integerPart(n, 1);
    if (static_cast<int>(n.d.size()) > n.scale) out += "." + n.d.substr(static_cast<size_t>(n.scale));
    return out;
}

struct NumberPattern {
    enum class Type { General, Number, Custom } type = Type::General;
    int minInt = 0, minFrac = 0, maxFrac = 0;
};

NumberPattern parseSpec(std::string_view s) {
    NumberPattern pattern;
    if (s.empty()) return pattern;
    if (s[0] == 'n' || s[0] == 'N') {
        pattern.type = NumberPattern::Type::Number;
        pattern.maxFrac = pattern.minFrac = 2;
        if (s.size() > 1) {
            // At most two digits may follow the letter, so decimals run from 0 to 99; a bare "n"
            // keeps the 2 set above.
            if (s.size() > 3 || !std::all_of(s.begin() + 1, s.end(), [](char c) { return c >= '0' && c <= '9'; }))
                throw FormatError("Format specifier was invalid: " + std::string(s));
            pattern.maxFrac = pattern.minFrac = std::atoi(std::string(s.substr(1)).c_str());
        }
        return pattern;
    }
    // Digit placeholders: '0' always shows a digit, '#' only a significant one.
    pattern.type = NumberPattern::Type::Custom;
    const size_t point = s.find('.');
    const std::string_view ip = s.substr(0, point);
    const std::string_view fp = point == std::string_view::npos ? std::string_view{} : s.substr(point + 1);
    auto placeholders = [](std::string_view p) {
        return std::all_of(p.begin(), p.end(), [](char c) { return c == '0' || c == '#'; });
    };
    if (!placeholders(ip) || !placeholders(fp) || (ip.empty() && fp.empty()))
        throw FormatError("Format specifier was invalid: " + std::string(s));
    const size_t firstZero = ip.find('0');
    // Every place from the first '0' on is padded, even a '#' after it: "0#" gives 2.
    pattern.minInt = firstZero == std::string_view::npos ? 0 : static_cast<int>(ip.size() - firstZero);
    pattern.maxFrac = static_cast<int>(fp.size());
    const size_t lastZero = fp.rfind('0');
    // Decimals up to the last '0' stay; later '#' ones drop when zero. ".0#" gives minFrac 1 and
    // maxFrac 2, so 1.5 shows as "1.5", not "1.50".
    pattern.minFrac = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero + 1);
    return pattern;
}

// Takes its own copy of the digits to round. roundTo must come before fixed, which merely cuts off
// digits past maxFrac.
std::string formatDigits(Digits n, const NumberPattern& pattern, int precision) {
    switch (pattern.type) {
    case NumberPattern::Type::General: return general(n, precision);
    case NumberPattern::Type::Number: roundTo(n, pattern.maxFrac); return fixed(n, 1, pattern.minFrac, pattern.maxFrac, true);
    case NumberPattern::Type::Custom: roundTo(n, pattern.maxFrac); return fixed(n, pattern.minInt, pattern.minFrac, pattern.maxFrac, false);
    }
    return {};
}

} // namespace

std::string FormatArg::toText(std::string_view specText) const {
    switch (kind_) {
    case Kind::Bool: return i_ ? "True" : "False";
    case Kind::Char:
    case Kind::Text: return text_;
    case Kind::Int:
    case Kind::UInt: {
        const NumberPattern pattern = parseSpec(specText);
        if (pattern.type == NumberPattern::Type::General) return kind_ == Kind::Int ? std::to_string(i_) : std::to_string(u_);
        // Negating as unsigned also gives the right magnitude for the smallest int64_t, whose
        // positive value an int64_t cannot hold.
        const Digits n = kind_ == Kind::Int ? fromInteger(i_ < 0 ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_), i_ < 0)
                                            : fromInteger(u_, false);
        return formatDigits(n, pattern, 20);
    }
    case Kind::Float:
    case Kind::Double: {
        // Parsed before the NaN and infinity checks, so a bad pattern throws for those values as
        // well.
        const NumberPattern pattern = parseSpec(specText);
        if (std::isnan(d_)) return "NaN";
        if (std::isinf(d_)) return d_ < 0 ? "-Infinity" : "Infinity";
        const int precision = kind_ == Kind::Float ? 7 : 15;
        return formatDigits(fromFloating(d_, precision), pattern, precision);
    }
    }
    return {};
}

std::string formatArgs(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(composite.size() + 16);
    size_t i = 0;
    const size_t n = composite.size();
    while (i < n) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 < n && composite[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatError("Input string was not in a correct format: lone '}'.");
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // {index[:pattern]}
        size_t p = i + 1;
        size_t index = 0;
        const size_t digitsStart = p;
        while (p < n && composite[p] >= '0' && composite[p] <= '9' && p - digitsStart < 6)
            index = index * 10 + static_cast<size_t>(composite[p++] - '0');
        if (p == digitsStart) throw FormatError("Input string was not in a correct format: no index.");
        std::string_view pattern;
        if (p < n && composite[p] == ':') {
            const size_t specStart = ++p;
            while (p < n && composite[p] != '}' && composite[p] != '{') ++p;
            pattern = composite.substr(specStart, p - specStart);
        }
        // Text between the index and '}' other than a ':' pattern ends up here, so "{0,5}" throws,
        // as does a '{' inside a pattern or a seventh index digit; the limit of six keeps index
        // from overflowing.
        if (p >= n || composite[p] != '}') throw FormatError("Input string was not in a correct format: open item.");
        if (index >= args.size())
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        out += args[index].toText(pattern);
        i = p + 1;
    }
    return out;
}

std::string colorHex(float r, float g, float b) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (float ch : {r, g, b}) {
        // Infinities are clamped, while NaN fails both comparisons and passes through. 0.5 becomes
        // 127.5, rounds to 128 and prints as "80".
        const float c = ch < 0.0f ? 0.0f : (ch > 1.0f ? 1.0f : ch);
        const int v = roundToInt32(c * 255.0f);  // NaN gives 0
        out.push_back(hex[(v >> 4) & 15]);
        out.push_back(hex[v & 15]);
    }
    return out;
}

} // namespace eng
