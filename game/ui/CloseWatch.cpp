/*
 * Puts a time limit on a screen's close animation. Start works out the clip's playing time from
 * the animator's controller, or takes the fallback, and spawns a wait that runs on its own. When
 * the wait ends, it completes the close only if nothing else has done so by then.
 */
#include "game/ui/CloseWatch.h"

#include <cmath>

#include "engine/anim/StringHash.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace game {

namespace {

constexpr const char* kCloseTrigger = "Close";

eng::Task<void> Watch(eng::CompletionSource<> closing, float seconds, std::string screenName) {
    // Real time: a paused game or the kill-cam's slow motion must not hold the pop.
    co_await eng::delayMs(static_cast<int>(std::ceil(seconds * 1000.0f)));
    // One frame more: the animator runs after the continuations of the frame the clip ends in.
    co_await eng::nextFrame();
    // A false result means the close was already completed, so a normal close logs nothing.
    if (closing.trySet())
        eng::Log::warning(eng::format("Screen '{0}': the close animation did not report its end; closed after {1} s",
                                      screenName, seconds));
}

bool UsesTrigger(const eng::AnimatorTransition& t, int parameter) {
    for (const auto& c : t.conditions)
        if (c.parameter == parameter) return true;
    return false;
}

} // namespace

std::optional<float> CloseWatch::CloseClipSeconds(eng::Animator& animator) {
    const auto controller = animator.controller();
    if (!controller) return std::nullopt;
    const float speed = animator.speed;
    const auto seconds = [speed](const eng::AnimatorState& s) -> std::optional<float> {
        // Both speeds scale the playing time: a 1.5 s clip at animator speed 1 and state speed 0.5
        // takes 3 s. A zero, negative or NaN rate fails the negated test, so it never becomes a
        // divisor.
        const float rate = speed * s.speed;
        if (!s.clip || !(rate > 0.0f)) return std::nullopt;
        return s.clip->length / rate;
    };
    const int trigger = controller->parameterIndex(eng::stringToHash(kCloseTrigger));
    // In each layer, any-state transitions are tried first, then those of the states, then a state
    // that itself bears the trigger's name. The first match decides even if its length cannot be
    // told; Start then falls back to 2 s.
    for (const auto& layer : controller->layers) {
        if (trigger >= 0) {
            for (const auto& t : layer.anyState)
                if (UsesTrigger(t, trigger)) return seconds(layer.states[static_cast<size_t>(t.destination)]);
            for (const auto& state : layer.states)
                for (const auto& t : state.transitions)
                    if (UsesTrigger(t, trigger)) return seconds(layer.states[static_cast<size_t>(t.destination)]);
        }
        const int named = layer.stateIndex(eng::stringToHash(kCloseTrigger));
        if (named >= 0) return seconds(layer.states[static_cast<size_t>(named)]);
    }
    return std::nullopt;
}

void CloseWatch::Start(eng::CompletionSource<> closing, eng::Animator& animator, std::string screenName) {
    const float seconds = CloseClipSeconds(animator).value_or(kUnknownClipSeconds);
    eng::spawn(Watch(std::move(closing), seconds, std::move(screenName)));
}

} // namespace game
