#pragma once

namespace engine {

// Everything that can be held down. Letters are named by their place on a US keyboard.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Return, Escape, Backspace, Delete, Tab, Space, Home, End,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  MouseLeft, MouseRight, MouseMiddle,
  Pad0, Pad1, Pad2, Pad3, Pad4,
  Count,
};
// clang-format on

}  // namespace engine
