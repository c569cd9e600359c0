/*
 * Holds what the kinds of action share: parameters, countdown and main tween. The setters return
 * the action, so they chain, and belong before Play, which hands the target to DoPlay. From then
 * on the frame updates count the time down apart from the tween; when it has run out, a main
 * action tells its UIAnimLogic to go on to the next batch.
 */
#include "game/ui/anim/UIAnimActionBase.h"

#include "engine/scene/Node.h"
#include "game/ui/anim/UIAnimLogic.h"

namespace Tessel {

// Writes only the slot of this type; the others keep what an earlier call for the same key left
// there.
template <class T>
UIAnimActionBase& UIAnimActionBase::Store(UIAnimParaKey key, UIAnimParaType type, T UIAnimPara::*slot, T value) {
  UIAnimPara& para = _paras[key];
  para.paraType = type;
  para.*slot = std::move(value);
  return *this;
}

UIAnimActionBase& UIAnimActionBase::SetPara(UIAnimParaKey key, int value) {
  return Store(key, UIAnimParaType::INT, &UIAnimPara::intValue, value);
}

UIAnimActionBase& UIAnimActionBase::SetPara(UIAnimParaKey key, float value) {
  return Store(key, UIAnimParaType::FLOAT, &UIAnimPara::floatValue, value);
}

// A string literal would pick the bool overload, because pointer to bool is a standard conversion,
// so pass a std::string.
UIAnimActionBase& UIAnimActionBase::SetPara(UIAnimParaKey key, std::string value) {
  return Store(key, UIAnimParaType::STRING, &UIAnimPara::stringValue, std::move(value));
}

UIAnimActionBase& UIAnimActionBase::SetPara(UIAnimParaKey key, bool value) {
  return Store(key, UIAnimParaType::BOOL, &UIAnimPara::boolValue, value);
}

UIAnimActionBase& UIAnimActionBase::SetPara(UIAnimParaKey key, Vec3 value) {
  return Store(key, UIAnimParaType::VECTOR3, &UIAnimPara::vector3Value, value);
}

UIAnimActionBase& UIAnimActionBase::SetPara(UIAnimParaKey key, Color value) {
  return Store(key, UIAnimParaType::COLOR, &UIAnimPara::colorValue, value);
}

UIAnimActionBase& UIAnimActionBase::SetPara(UIAnimParaKey key, UIAnimRuntimePara value) {
  return Store(key, UIAnimParaType::VARIANT, &UIAnimPara::runtimeValue, value);
}

UIAnimActionBase& UIAnimActionBase::SetEase(Ease value) {
  _ease = value;
  return *this;
}

UIAnimActionBase& UIAnimActionBase::SetDelay(float value) {
  _delay = value;
  return *this;
}

UIAnimActionBase& UIAnimActionBase::SetName(std::string name) {
  _name = std::move(name);
  return *this;
}

UIAnimActionBase& UIAnimActionBase::SetExtraAction() {
  _isMainAction = false;
  return *this;
}

UIAnimActionBase& UIAnimActionBase::SetExcuteNext() {
  _excuteNext = true;
  return *this;
}

void UIAnimActionBase::Init(UIAnimLogic& animLogic, const Handle<Node>& sprite, int time) {
  _animLogic = &animLogic;
  _sprite = sprite;
  _time = time;
  _actionTime = time;
}

// Without its target the action still runs its time out, so that whoever waits for the animation's end hears of it.
void UIAnimActionBase::Play() {
  _ready = true;
  if (_sprite) DoPlay(*_sprite);
}

// Kills the tween that Drive kept; OnStop is there for tweens that a kind starts without Drive.
// The action is not marked as over.
void UIAnimActionBase::Stop() {
  _tweener.Kill();
  OnStop();
}

void UIAnimActionBase::DoFrameUpdate(int64_t /*time*/, int delta) {
  if (!_ready || _isOver) return;

  // With 200 ms and updates of 16, 8 are left after 12 updates and the 13th ends the action; the 8
  // ms of overshoot are not carried into the next one.
  _actionTime -= delta;
  if (_actionTime > 0) return;

  _isOver = true;
  if (_isMainAction) _animLogic->SetNextAction(true);
}

Tween& UIAnimActionBase::Drive(Tween& tween) {
  _tweener = tween;
  return tween.SetEase(_ease);
}

}  // namespace Tessel
