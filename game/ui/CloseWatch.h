#pragma once
// Guards a close animation whose clip never reports its end: the close is completed anyway, with a
// warning, once the close clip's length has passed in real time (2 s when the clip is not known).
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/tasks/CompletionSource.h"

namespace game {

class CloseWatch {
public:
    static constexpr float kUnknownClipSeconds = 2.0f;

    // Seconds the close clip that the "Close" trigger starts takes, if the
    // animator's controller tells.
    static std::optional<float> CloseClipSeconds(eng::Animator& animator);
    // Completes `closing` with a warning naming the screen when it is still pending after that time.
    static void Start(eng::CompletionSource<> closing, eng::Animator& animator, std::string screenName);
};

} // namespace game
