/*
 * Plays one tween on the component's own node, set up from template fields. `Restart` drives it:
 * it stops the running tween, puts the node back and starts anew, and `OnCreate` calls it when
 * autoplay is on.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace engine {

const ComponentType<TweenPlayer> kTweenPlayerType("TweenPlayer");

void TweenPlayer::Restart() {
  _tween.Kill();
  // Must come before `StartTween`, which reads the rest value from the node; otherwise repeated
  // moves would add up.
  if (_restore) _restore();
  _tween = StartTween().SetEase(_ease).SetDelay(_delay).SetLoops(_loops, _loopType).SetTarget(this);
}

void TweenPlayer::Describe(Fields& fields) {
  fields.AddEnum("property", _property, {"move", "scale", "rotation"});
  fields.Add("to", _to);
  fields.Add("seconds", _seconds);
  fields.Add("delay", _delay);
  fields.Add("ease", _ease);
  fields.Add("loops", _loops);
  fields.AddEnum("loopType", _loopType, {"restart", "yoyo"});
  fields.Add("autoPlay", _autoPlay);
}

void TweenPlayer::OnCreate() {
  if (_autoPlay) Restart();
}

Tween& TweenPlayer::StartTween() {
  Node& node = GetNode();
  if (_property == Property::Move) {
    _restore = [&node, rest = node.LocalPosition()] { node.SetLocalPosition(rest); };
    // "to" is an offset from the rest position here, but the scale below takes it as the end
    // value.
    return Tweens::LocalMove(node, node.LocalPosition() + _to, _seconds);
  }
  if (_property == Property::Scale) {
    _restore = [&node, rest = node.LocalScale()] { node.SetLocalScale(rest); };
    return Tweens::Scale(node, _to, _seconds);
  }
  _restore = [&node, rest = node.LocalRotation()] { node.SetLocalRotation(rest); };
  return Tweens::LocalRotate(node, _to, _seconds, Turn::Full);
}

}  // namespace engine
