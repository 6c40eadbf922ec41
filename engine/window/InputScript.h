#pragma once
// A script of timed inputs for runs without a person: one command a line, "<seconds> <command>
// <arguments>", applied once the run's unscaled time reaches its seconds. Commands:
//   click X Y            a press and release at window pixel (X, Y), origin top-left
//   click-text TEXT      the same at the centre of the first shown label whose text is TEXT
//   axis NAME VALUE      "Horizontal" or "Vertical" held at VALUE until set again
//   key NAME             a key pressed and released a frame later ("Escape", "B", "Alpha1", ...)
// Blank lines and lines starting with '#' are skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"

namespace eng::window {

struct ScriptCommand {
    enum class Kind { Click, ClickText, Axis, Key };
    double at = 0;
    Kind kind = Kind::Click;
    glm::vec2 point{0.0f};
    std::string text;
    float value = 0;
    KeyCode key = KeyCode::None;
};

// Parses a whole script; on a bad line, names it in `error` and returns nothing.
std::optional<std::vector<ScriptCommand>> parseInputScript(std::string_view script, std::string& error);

// Feeds a parsed script into the engine's input as time passes.
class InputScript {
public:
    explicit InputScript(std::vector<ScriptCommand> commands);
    // Applies every command due by `seconds`; window size maps pixels onto the screen.
    void apply(double seconds, int windowWidth, int windowHeight);
    bool finished() const { return next_ >= commands_.size() && pendingRelease_.empty(); }

private:
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    std::vector<KeyCode> pendingRelease_;
    std::vector<glm::vec2> pendingUp_;
};

// The screen point (origin bottom-left) at the centre of the first shown label that reads `text`,
// tags left out.
std::optional<glm::vec2> findLabelCentre(std::string_view text);

} // namespace eng::window
