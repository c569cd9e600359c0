#pragma once

#include "engine/scene/Node.h"
#include "game/effects/display/NamedActionPlayer.h"

namespace Tessel {

// One model of a display object: a node, which it destroys when it is disposed, and the player of its actions.
class ModelUnit : public Object {
 public:
  explicit ModelUnit(int index) : _index(index) {}

  int Index() const { return _index; }
  Handle<Node> DisplayObject() const { return _display; }
  // Without a new player the previous one stays.
  void BindDisplay(Node* display, Ref<INamedActionPlayer> actionPlayer);
  void Dispose();

  void PlayAction(const std::string& actionName, ActionNotify onBegin, ActionNotify onEnd);
  void StopAction();
  // Sets the speed factor at which the current state would take that many milliseconds.
  void SetAbsAnimLength(int length);
  int GetAbsAnimLength(const std::string& stateName) const;

  // Kept for the owner; neither changes what is shown.
  float SpeedFactor() const { return _speedFactor; }
  void SetSpeedFactor(float factor) { _speedFactor = factor; }
  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

  // A plain model has no use for these.
  void OnFrame(float /*delta*/) {}
  void SetShiningColor(uint32_t /*shiningColor*/) {}
  void SetBorder(uint32_t /*borderColor*/, float /*borderSize*/) {}
  void RemoveBorder() {}

  // These throw without a display.
  Vec3 GetTranslation() const { return _display->Position(); }
  void SetTranslation(Vec3 position) { _display->SetPosition(position); }
  Vec3 GetEulerAngle() const { return _display->EulerAngles(); }
  void SetEulerAngle(Vec3 degrees) { _display->SetEulerAngles(degrees); }
  Vec3 GetScale() const { return _display->LocalScale(); }
  void SetScale(Vec3 scale) { _display->SetLocalScale(scale); }
  void SetLayer(int value) { _display->SetLayerRecursively(value); }

 private:
  int _index;
  Handle<Node> _display;
  Ref<INamedActionPlayer> _actionPlayer;
  bool _visible = true;
  float _speedFactor = 1;
};

}  // namespace Tessel
