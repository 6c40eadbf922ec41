/*
 * Converts between the short names that records declare and the long type and library names of the
 * stream.
 */
#include "engine/io/nrbf/Describe.h"

namespace eng::nrbf {

std::string_view simpleName(TypeName type) {
    const std::string_view full = type.fullName;
    // Either separator may come last: "A.B+C" gives "C", and a name with neither is returned
    // whole.
    const size_t cut = full.find_last_of(".+");
    return cut == std::string_view::npos ? full : full.substr(cut + 1);
}

std::string libraryFullName(std::string_view simple) {
    return std::string(simple) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

std::string_view librarySimpleName(std::string_view full) {
    // Without a comma find returns npos, so substr keeps the whole text.
    std::string_view s = full.substr(0, full.find(','));
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string qualifiedName(TypeName type) { return std::string(type.fullName) + ", " + libraryFullName(type.library); }

std::string_view stringQualifiedName() {
    return "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
}

} // namespace eng::nrbf
