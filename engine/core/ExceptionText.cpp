/*
 * Turns an exception into one line of text by rethrowing it, which recovers its dynamic type, and
 * demangling that type's name.
 */
#include "engine/core/ExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace eng {

namespace {
std::string demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence free; on failure the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}
} // namespace

std::string describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        // Even a thrown int has a type here, giving "int" with no message.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? demangle(type->name()) : std::string("unknown exception");
    }
}

std::string describeException(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (...) {
        return describeCurrentException();
    }
}

} // namespace eng
