#pragma once

#include <map>
#include <optional>

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Tessel {

class UIAnimLogic;

enum class UIAnimAction {
  LocalMove,
  Move,
  Wait,
  BezierLocalMove,
  Fade,
  Scale,
  Rotate,
  ScaleV,
  AnchorMoveY,
  AnchorMove,
  Color,
};

enum class UIAnimParaKey {
  StartPos,
  TarPos,
  ContrlPos,
  CondtainChild,
  StartAlpha,
  TarAlpha,
  StartScale,
  TarScale,
  StartAngle,
  TarAngle,
  StartScaleV,
  TarScaleV,
  SegmentNum,
  StartColor,
  TarColor,
  IncludeInactive,
};

// As the value of a start key, the matching one of these means "from wherever it is". So does leaving the key out.
enum class UIAnimRuntimePara { None, CurPos, CurAlpha, CurScale, CurAngle, CurColor };

enum class UIAnimParaType { INT, FLOAT, STRING, BOOL, VECTOR3, COLOR, VARIANT };

// One parameter. An action reads the slot that it expects, whichever was written.
struct UIAnimPara {
  UIAnimParaType paraType = UIAnimParaType::INT;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  bool boolValue = false;
  Vec3 vector3Value;
  Color colorValue = Color::Clear();
  UIAnimRuntimePara runtimeValue = UIAnimRuntimePara::None;
};

// One step of a `UIAnimLogic`. It starts a tween, and counts its own duration down on the game clock.
class UIAnimActionBase : public Object {
 public:
  // Mind the type: alphas, scales and angles are floats, so 1 where 1.0f is meant reads as 0.
  UIAnimActionBase& SetPara(UIAnimParaKey key, int value);
  UIAnimActionBase& SetPara(UIAnimParaKey key, float value);
  UIAnimActionBase& SetPara(UIAnimParaKey key, std::string value);
  UIAnimActionBase& SetPara(UIAnimParaKey key, bool value);
  UIAnimActionBase& SetPara(UIAnimParaKey key, Vec3 value);
  UIAnimActionBase& SetPara(UIAnimParaKey key, Color value);
  UIAnimActionBase& SetPara(UIAnimParaKey key, UIAnimRuntimePara value);

  UIAnimActionBase& SetEase(Ease value);
  // Seconds. Only Move, Scale and AnchorMove wait, and the wait does not lengthen the action.
  UIAnimActionBase& SetDelay(float value);
  // The animation's callback hears the name when the action has run out.
  UIAnimActionBase& SetName(std::string name);
  // It does not end its batch, and may outlast it.
  UIAnimActionBase& SetExtraAction();
  // The next action starts together with this one.
  UIAnimActionBase& SetExcuteNext();

  void Init(UIAnimLogic& animLogic, const Handle<Node>& sprite, int time);
  void Play();
  // Leaves the target as it is.
  void Stop();
  void DoFrameUpdate(int64_t time, int delta);

  bool IsOver() const { return _isOver; }
  const std::string& Name() const { return _name; }
  bool ExcuteNext() const { return _excuteNext; }

 protected:
  // Sets the start value and starts the tween.
  virtual void DoPlay(Node& /*sprite*/) {}
  virtual void OnStop() {}

  template <class T>
  T Para(UIAnimParaKey key, T UIAnimPara::*slot, T fallback = {}) const {
    const auto found = _paras.find(key);
    return found == _paras.end() ? fallback : found->second.*slot;
  }

  // Nothing when the tween is to start from the current value.
  template <class T>
  std::optional<T> StartPara(UIAnimParaKey key, T UIAnimPara::*slot, UIAnimRuntimePara current) const {
    const auto found = _paras.find(key);
    if (found == _paras.end() || found->second.runtimeValue == current) return std::nullopt;
    return found->second.*slot;
  }

  float Seconds() const { return _time * 0.001f; }
  // Makes it the action's own tween, with the action's ease.
  Tween& Drive(Tween& tween);

  Ease _ease = Ease::OutQuad;
  float _delay = 0;

 private:
  template <class T>
  UIAnimActionBase& Store(UIAnimParaKey key, UIAnimParaType type, T UIAnimPara::*slot, T value);

  Handle<UIAnimLogic> _animLogic;
  Handle<Node> _sprite;
  TweenHandle _tweener;
  std::string _name;
  std::map<UIAnimParaKey, UIAnimPara> _paras;
  // Milliseconds: the whole duration, and what is left of it.
  int _time = 0;
  int _actionTime = 0;
  bool _isOver = false;
  bool _ready = false;
  bool _isMainAction = true;
  bool _excuteNext = false;
};

class UIAnimActionFactory {
 public:
  // An unknown kind waits.
  static Ref<UIAnimActionBase> Get(UIAnimAction kind, UIAnimLogic& animLogic, const Handle<Node>& sprite, int time);
};

}  // namespace Tessel
