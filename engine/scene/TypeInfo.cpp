/*
 * Builds a TypeInfo with a short name, a full name and a library, either from supplied names or
 * from the compiler's type information. The second path demangles the name and rewrites it in
 * dotted form first, so both can take the short name from the last segment.
 */
#include "engine/scene/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

namespace {

// The name after the last '.' or '+'.
std::string lastSegment(std::string_view full) {
    // Without a separator the whole name is returned.
    const size_t cut = full.find_last_of(".+");
    return std::string(cut == std::string_view::npos ? full : full.substr(cut + 1));
}

// Rewrites "a::b::C<x::Y, z>" as "a.b.C`2": template arguments collapse to their count.
std::string dottedName(std::string_view name) {
    std::string out;
    int depth = 0;
    int arity = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char ch = name[i];
        if (ch == '<') {
            // A list of n arguments has n - 1 commas, so the count starts at one.
            if (depth++ == 0) arity = 1;
        } else if (ch == '>') {
            if (--depth == 0) out += "`" + std::to_string(arity);
        } else if (depth > 0) {
            // Commas of nested lists don't count: M<P<a, b>, c> becomes M`2.
            if (ch == ',' && depth == 1) ++arity;
        } else if (ch == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else if (ch != ' ') {
            out += ch;
        }
    }
    return out;
}

} // namespace

std::string demangle(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

namespace detail {

TypeInfo typeInfoFromNames(TypeNames names) {
    return TypeInfo{lastSegment(names.fullName), std::string(names.fullName), std::string(names.library)};
}

TypeInfo typeInfoFromCompiler(const std::type_info& type) {
    const std::string full = dottedName(demangle(type));
    return TypeInfo{lastSegment(full), full, ""};
}

} // namespace detail

} // namespace eng
