#pragma once
// The easing curves tweens run on: linear plus the Penner sine, quad, cubic, circ and back curves,
// each as in, out and in-out. A tween without an ease set uses OutQuad.
namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the back curves.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased progress for linear progress t; t is clamped to [0, 1], and 0 and 1 map exactly onto
// themselves. Back curves leave [0, 1] in between.
float evaluate(Ease ease, float t);

} // namespace eng
