/*
 * Holds the surface's size in two variables that SetSize replaces and the other methods read anew
 * at each call.
 */
#include "engine/device/Screen.h"

#include <algorithm>

namespace engine {
namespace {

int screenWidth = 1920;
int screenHeight = 1080;

}  // namespace

int Screen::Width() {
  return screenWidth;
}
int Screen::Height() {
  return screenHeight;
}
Vec2 Screen::Size() {
  return Vec2(screenWidth, screenHeight);
}
float Screen::Aspect() {
  return Size().x / Size().y;
}
Rect Screen::SafeArea() {
  return Rect::FromCorners({}, Size());
}

// At least 1 by 1, so Aspect never divides by zero.
void Screen::SetSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

}  // namespace engine
