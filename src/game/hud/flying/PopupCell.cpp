/*
 * Moves an icon by computing its place from the time since the motion began, not by adding up
 * frame steps. After initCell, preparePop or prepareFly must record the starting place before the
 * matching process call is made. The process calls write to the node and return true at the end of
 * the motion.
 */
#include "game/hud/flying/PopupCell.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace Tessel {
namespace {

// The ground is seen at an angle: what a unit of depth and a unit of height come to on the screen.
constexpr float kDepthShare = 0.5f;
constexpr float kHeightShare = 0.866f;

// Clamps one axis in its direction of travel, so a long last frame cannot carry the icon past its
// target.
float StopAtTarget(float start, float position, float target) {
  return target > start ? std::min(position, target) : std::max(position, target);
}

}  // namespace

void PopupOption::init(float g, float evedeg, float popspeed, float ac) {
  G = g;
  _eveDeg = evedeg;
  _ac = ac;
  _horzSpeed = std::cos(evedeg) * popspeed;
  _vertSpeed = std::sin(evedeg) * popspeed;
}

// Both parts shrink alike, which keeps the launch angle. The option is shared, so one call slows
// the whole burst. With _ac at 0.5 the next hop lasts half as long and reaches a quarter of the
// height and distance.
void PopupOption::fallOff() {
  _horzSpeed *= _ac;
  _vertSpeed *= _ac;
}

void PopupCell::initCell(Ref<PopupOption> option, float flyDeg, Node& sprite, Vec3 targetPos, int three2TwoFactor,
                         float flyTimeSquare) {
  _option = std::move(option);
  _flyDeg = flyDeg;
  _sprite = &sprite;
  _targetPos = targetPos;
  _three2TwoFactor = three2TwoFactor;
  _flyTimeSquare = flyTimeSquare;
}

void PopupCell::preparePop() {
  PosOffset = _sprite->LocalPosition();
}

void PopupCell::prepareFly() {
  PosOffset = _sprite->LocalPosition();
  // Solves distance = a * t * t / 2 for a, so the flight time must not be 0. For 300 units and a
  // squared time of 0.25, a is 2400: after 0.25 s the icon has gone 75 units, and after 0.5 s all
  // 300.
  _acceleration = 2.0f * (_targetPos - PosOffset) / _flyTimeSquare;
}

bool PopupCell::processCurPopPos(float time) {
  const float distance = _option->HorzSpeed() * time;
  const float height = _option->VertSpeed() * time + 0.5f * _option->G * time * time;
  const Vec2 projected(distance * std::cos(_flyDeg),
                       distance * std::sin(_flyDeg) * kDepthShare + height * kHeightShare);

  _sprite->SetLocalPosition({PosOffset + projected * static_cast<float>(_three2TwoFactor), 0});
  // G has to be negative for a hop to end. With a vertical speed of 4 and G at -10 the icon is
  // back on the ground at 0.8 s, and the first frame after that returns true.
  return height < 0;
}

bool PopupCell::processCurFlyPos(float time) {
  const Vec2 position = PosOffset + 0.5f * _acceleration * (time * time);
  _sprite->SetLocalPosition(
      {StopAtTarget(PosOffset.x, position.x, _targetPos.x), StopAtTarget(PosOffset.y, position.y, _targetPos.y), 0});
  return time * time >= _flyTimeSquare;
}

bool PopupCell::processScale(float time) {
  const bool isOver = _scale.Process(time);
  _sprite->SetLocalScale(Vec3(1 + _scale.value));
  return isOver;
}

bool PopupCell::processAlpha(float time) {
  const bool isOver = _alpha.Process(time);
  _sprite->GetOrAddComponent<CanvasGroup>()->SetAlpha(1 + _alpha.value);
  return isOver;
}

void PopupCell::Ramp::Prepare(float newTarget, float time, float newDelay) {
  speed = newTarget / time;
  target = newTarget;
  delay = newDelay;
}

bool PopupCell::Ramp::Process(float time) {
  if (time <= delay) return false;

  value = (time - delay) * speed;
  // Comparing magnitudes lets a ramp run downwards: a target of -1 over 0.5 s gives -0.5 after
  // 0.25 s, which processAlpha shows as an opacity of 0.5.
  if (std::abs(value) < std::abs(target)) return false;
  value = target;
  return true;
}

}  // namespace Tessel
