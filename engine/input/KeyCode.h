#pragma once
// Keyboard keys the game and its tests can press.
#include <string_view>

namespace eng {

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Space, Return, Backspace, Tab, LeftShift,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Count
};

// "A", "Alpha1", "Escape", ...
std::string_view keyName(KeyCode key);

} // namespace eng
