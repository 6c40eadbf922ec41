/*
 * Turns a text script into timed calls on the engine's shared Input. parseInputScript checks the
 * whole text up front and sorts the commands by time; InputScript::apply then walks that list with
 * next_ as the clock rises and plays what has come due. Presses are let go at the start of the
 * following apply, through the two pending lists. findLabelCentre lets a script aim at a label's
 * text in place of a position.
 */
#include "engine/window/InputScript.h"
#include "engine/core/StableSort.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/window/RichText.h"

namespace eng::window {

namespace {

// The whole text must be a number: "1.5s" fails because parsing stops at the s, and an empty word
// fails too. from_chars also accepts "inf" and "nan", which the last test turns away.
bool parseNumber(std::string_view s, double& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && ptr == s.data() + s.size() && std::isfinite(out);
}

std::optional<KeyCode> keyByName(std::string_view name) {
    // Starts at 1, so the key with value 0 cannot be named in a script. The match is exact,
    // including case.
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
        if (keyName(static_cast<KeyCode>(i)) == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The next word, and the rest after it.
std::string_view word(std::string_view& rest) {
    rest = trim(rest);
    // With no blank left, find_first_of gives npos and substr takes all that remains. An exhausted
    // rest gives an empty word, which parseNumber then rejects.
    const size_t end = rest.find_first_of(" \t");
    const std::string_view w = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : trim(rest.substr(end));
    return w;
}

// A run flagged lineEnd adds a newline. A click-text argument comes from a single script line, so
// it cannot match a label whose plain text holds one.
std::string plainText(std::string_view rich) {
    std::string plain;
    for (const TextRun& run : parseRichText(rich, {}, 1)) plain += run.text + (run.lineEnd ? "\n" : "");
    return plain;
}

} // namespace

std::optional<std::vector<ScriptCommand>> parseInputScript(std::string_view script, std::string& error) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    while (!script.empty()) {
        const size_t end = script.find('\n');
        std::string_view line = trim(script.substr(0, end));
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number in an error is the
        // line's place in the script.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        ScriptCommand c;
        std::string_view rest = line;
        if (!parseNumber(word(rest), c.at) || c.at < 0) return fail("expected the time in seconds first");
        const std::string_view command = word(rest);
        if (command == "click") {
            double x = 0, y = 0;
            // The || runs left to right, so the first word is X and the second Y; anything left
            // over fails the line.
            if (!parseNumber(word(rest), x) || !parseNumber(word(rest), y) || !rest.empty())
                return fail("click takes two numbers, X and Y");
            c.kind = ScriptCommand::Kind::Click;
            c.point = {static_cast<float>(x), static_cast<float>(y)};
        } else if (command == "click-text") {
            // The label is the rest of the line, inner spaces included: "2 click-text New Game"
            // looks for "New Game".
            if (rest.empty()) return fail("click-text takes the label's text");
            c.kind = ScriptCommand::Kind::ClickText;
            c.text = std::string(rest);
        } else if (command == "axis") {
            const std::string_view name = word(rest);
            double v = 0;
            if ((name != Input::kHorizontal && name != Input::kVertical) || !parseNumber(word(rest), v) || !rest.empty())
                return fail("axis takes Horizontal or Vertical and a value");
            c.kind = ScriptCommand::Kind::Axis;
            c.text = std::string(name);
            c.value = static_cast<float>(v);
        } else if (command == "key") {
            const auto key = keyByName(word(rest));
            if (!key || !rest.empty()) return fail("key takes one key name, such as Escape or B");
            c.kind = ScriptCommand::Kind::Key;
            c.key = *key;
        } else {
            return fail("unknown command '" + std::string(command) + "'");
        }
        commands.push_back(std::move(c));
    }
    // By time; equal times keep the script's order.
    stableInsertionSort(commands, [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
    return commands;
}

std::optional<glm::vec2> findLabelCentre(std::string_view text) {
    for (Text* label : findObjectsOfType<Text>()) {
        if (!label->isActiveAndEnabled() || plainText(label->text) != text) continue;
        Canvas* canvas = label->canvas();
        if (!canvas || !canvas->isShown()) continue;
        const auto corners = label->rectTransform().worldCorners();
        glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
        // With an event camera the corners are world positions and must be projected; without one
        // they are taken as screen positions already.
        if (const Camera* camera = canvas->rootCanvas().eventCamera()) centre = camera->worldToScreenPoint(centre);
        return glm::vec2(centre);
    }
    return std::nullopt;
}

InputScript::InputScript(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

// Expects seconds not to go backwards and a window size that is not zero, since both sizes are
// divisors.
void InputScript::apply(double seconds, int windowWidth, int windowHeight) {
    Input& input = Input::instance();
    // Releases go out before new presses, so an input pressed in one call stays down until the
    // next, giving the game time to see it.
    for (KeyCode key : pendingRelease_) input.releaseKey(key);
    pendingRelease_.clear();
    for (glm::vec2 p : pendingUp_) input.pointerUp(p);
    pendingUp_.clear();
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(windowWidth);
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(windowHeight);
    // The list is sorted, so the first command still in the future ends the loop. At 2.0 seconds,
    // commands timed 1.5 and 2.0 both run in this call and one at 2.1 waits.
    while (next_ < commands_.size() && commands_[next_].at <= seconds) {
        const ScriptCommand& c = commands_[next_++];
        switch (c.kind) {
        case ScriptCommand::Kind::Click: {
            const glm::vec2 screen{c.point.x * sx, static_cast<float>(Screen::height()) - c.point.y * sy};
            input.pointerDown(screen);
            pendingUp_.push_back(screen);
            break;
        }
        case ScriptCommand::Kind::ClickText:
            if (auto at = findLabelCentre(c.text)) {
                input.pointerDown(*at);
                // The release reuses the point of the press, even if the label has moved by then.
                pendingUp_.push_back(*at);
            } else {
                // next_ has already moved on, so a missing label is logged and skipped, not tried
                // again.
                Log::warning("Input script: no label reads \"" + c.text + "\"");
            }
            break;
        case ScriptCommand::Kind::Axis: input.setAxis(c.text, c.value); break;
        case ScriptCommand::Kind::Key:
            input.pressKey(c.key);
            pendingRelease_.push_back(c.key);
            break;
        }
    }
}

} // namespace eng::window
