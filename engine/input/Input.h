#pragma once
// Keyboard, axes and the pointer as the game reads them each frame. Tests and the platform inject
// key presses, axis values and pointer events; each takes effect at the start of the next frame
// (phase 1), so a key reads as gone down only during the frame in which its press is applied.
// The pointer events of that frame are kept in order for the UI's pointer dispatch.
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"

namespace eng {

enum class PointerPhase { Down, Move, Up };

struct PointerInput {
    PointerPhase phase;
    glm::vec2 position;
};

class Input : public Subsystem {
public:
    static constexpr int kStepOrder = -200;  // in phase 1, before the UI's pointer dispatch
    static constexpr KeyCode kBackKey = KeyCode::Escape;
    static constexpr const char* kHorizontal = "Horizontal";
    static constexpr const char* kVertical = "Vertical";

    static Input& instance() { return Engine::get<Input>(); }
    Input();
    ~Input() override;

    // ---- injection, applied at the next frame's start in call order ----
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    // An axis value from a stick or a test, clamped to [-1, 1]; it stays until set again.
    void setAxis(std::string_view axis, float value);
    void pointerDown(glm::vec2 screen);
    void pointerMove(glm::vec2 screen);
    void pointerUp(glm::vec2 screen);

    // ---- reads ----
    bool getKey(KeyCode key) const;
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;
    // The back key went down this frame.
    bool backKeyDown() const { return getKeyDown(kBackKey); }
    // "Horizontal" (arrows, A/D) or "Vertical" (arrows, W/S) in [-1, 1]: the key value or the
    // injected value, whichever is further from 0. Other names warn once and read 0.
    float getAxisRaw(std::string_view axis);
    // The same value; there is no smoothing headless.
    float getAxis(std::string_view axis) { return getAxisRaw(axis); }

    glm::vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerWentUp() const { return pointerWentUp_; }
    // This frame's pointer events, in order.
    const std::vector<PointerInput>& pointerEvents() const { return framePointer_; }

private:
    enum class Kind { Press, Release, Axis, Pointer };
    struct Pending {
        Kind kind = Kind::Press;
        KeyCode key = KeyCode::None;
        std::string axis;
        float value = 0.0f;
        PointerInput pointer{PointerPhase::Move, {0.0f, 0.0f}};
    };
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

    void beginFrame();
    void queuePointer(PointerPhase phase, glm::vec2 screen);
    float keyAxis(KeyCode negative1, KeyCode negative2, KeyCode positive1, KeyCode positive2) const;

    std::vector<Pending> pending_;
    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> up_{};
    std::map<std::string, float, std::less<>> injectedAxes_;
    std::set<std::string, std::less<>> warnedAxes_;
    std::vector<PointerInput> framePointer_;
    glm::vec2 pointerPosition_{0.0f};
    bool pointerHeld_ = false;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    int stepId_ = 0;
};

} // namespace eng
