#pragma once
// The clicks of a screen's designer-set buttons, each tied to one of the screen's own actions, and
// untied again when the screen goes (Clear in its destroy hook). Buttons left empty are skipped.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonBindings {
public:
    ButtonBindings() = default;
    // Copies (a screen made from a template) start with no ties of their own.
    ButtonBindings(const ButtonBindings&) {}
    ButtonBindings& operator=(const ButtonBindings&) { return *this; }

    void Bind(const eng::Handle<eng::Button>& button, std::function<void()> action) {
        if (eng::Button* b = button.get()) ties_.emplace_back(button, b->onClick.add(std::move(action)));
    }
    void Clear() {
        for (auto& [button, id] : ties_)
            if (eng::Button* b = button.get()) b->onClick.remove(id);
        ties_.clear();
    }

private:
    std::vector<std::pair<eng::Handle<eng::Button>, eng::HandlerId>> ties_;
};

} // namespace game
