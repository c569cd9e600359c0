/*
 * Plays a table of scales against the engine's clock, blending between neighbouring entries.
 */
#include "game/map/view/placement/JellyBounce.h"

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

// Each step leads from one scale to the next; the last is a rest.
constexpr float kStepSeconds = 0.1f;
const Vec2 kPopUpScales[] = {{1, 1}, {1.055f, 0.95f}, {0.9643f, 1.0625f}, {1.0196f, 0.9787f}, {1, 1}};
const Vec2 kDropDownScales[] = {{1, 1}, {1.0625f, 0.9412f}, {0.9677f, 1.0385f}, {1, 1}};

}  // namespace

void JellyBounce::PopUp() {
  Start(kPopUpScales);
}

void JellyBounce::DropDown() {
  Start(kDropDownScales);
}

void JellyBounce::Start(std::span<const Vec2> scales) {
  _scales = scales;
  _step = 0;
  _stepStamp = Clock::Time();
}

Vec2 JellyBounce::ScaleAt(int step) const {
  // The frame that ends a bounce asks for entries past the table and gets 1, which leaves the node
  // unscaled.
  return ElementOr(_scales, step, Vec2(1));
}

void JellyBounce::Advance(Node* node, Vec3 rest, float centerHeight) {
  float elapsed = Clock::Time() - _stepStamp;
  // A long frame can pass several steps: 0.25 seconds moves on two and shows the next blend half
  // done.
  for (; elapsed >= kStepSeconds; elapsed -= kStepSeconds) {
    ++_step;
    _stepStamp = Clock::Time();
  }
  // Steps are counted even without a node, so the bounce still ends.
  if (!node) return;

  const Vec2 scale = Lerp(ScaleAt(_step), ScaleAt(_step + 1), elapsed / kStepSeconds);
  node->SetLocalScale(Vec3(scale, 1));
  // At a scale of 1.0625 and a centre height of 0.32 the node sinks by 0.02, which holds the
  // centre still.
  node->SetLocalPosition(rest - Vec3(0, (scale.y - 1) * centerHeight, 0));
}

float JellyBounce::CenterHeight(int rows, int cols, int cellSize, float pointPixel) {
  // For 2 by 2 cells of 64 pixels and 100 pixels to a unit this is 0.32.
  return static_cast<float>(cellSize * (rows + cols)) * 0.125f / pointPixel;
}

}  // namespace Tessel
