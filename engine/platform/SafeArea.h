#pragma once
// The phone's safe-area rectangle in screen pixels (origin bottom-left): the part of the screen
// clear of notches and rounded corners. The stand-in reports the whole screen until set.
#include <optional>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"

namespace eng {

class SafeArea : public Subsystem {
public:
    static SafeArea& instance() { return Engine::get<SafeArea>(); }
    static Rect rect() {
        const auto& set = instance().rect_;
        return set ? *set : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    }
    static void setRect(const Rect& r) { instance().rect_ = r; }

private:
    std::optional<Rect> rect_;
};

} // namespace eng
