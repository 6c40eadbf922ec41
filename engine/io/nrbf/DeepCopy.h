#pragma once
// A deep copy of a described record or field, the one a round trip through text makes: every
// field copied, every object it holds copied on its own (objects shared inside become separate
// copies), floats bit for bit. A self-referencing graph is refused, as a text writer refuses it.
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/io/nrbf/Describe.h"

namespace eng::nrbf {

inline constexpr int kMaxCopyDepth = 64;

namespace detail {

template <class F>
F copyValue(const F& v, int depth);

template <Record R>
R copyRecord(const R& from, int depth) {
    if (depth > kMaxCopyDepth) throw std::logic_error("Self referencing loop detected while copying '" + std::string(R::nrbfType.fullName) + "'.");
    R to;
    forEachField<R>([&](const auto& f) { to.*(f.member) = copyValue(from.*(f.member), depth + 1); });
    return to;
}

template <class F>
F copyValue(const F& v, int depth) {
    if constexpr (SharedRecord<F>::value) {
        using R = typename SharedRecord<F>::Type;
        return v ? std::make_shared<R>(copyRecord(*v, depth)) : nullptr;
    } else if constexpr (ListOf<F>::value) {
        if (!v) return nullptr;
        auto list = std::make_shared<std::vector<typename ListOf<F>::Element>>();
        list->reserve(v->size());
        for (const auto& item : *v) list->push_back(copyValue(item, depth));
        return list;
    } else {
        return v;
    }
}

} // namespace detail

template <Record R>
R deepCopy(const R& record) {
    return detail::copyRecord(record, 0);
}

// The same for a field value: a shared record, a list, or a plain value.
template <class F>
F deepCopyValue(const F& value) {
    return detail::copyValue(value, 0);
}

} // namespace eng::nrbf
