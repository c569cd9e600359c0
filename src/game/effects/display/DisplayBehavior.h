/*
 * Owns the main model unit of a display object and offers two faces on it, one for showing and one
 * for moving. Both work on the node that the unit currently holds, and the getters fall back to
 * fixed values when there is none. Angles come in as radians but are read back as degrees.
 */
#pragma once

#include "game/effects/display/ModelUnit.h"
#include "game/effects/display/OndrelBehaviors.h"

namespace Tessel {

// Holds a display object's main model, and moves, turns, shows and hides it.
class DisplayBehavior : public IDisplayBehavior, public IMoveBehavior {
 public:
  // Only stores the reference. The display object passes itself in while it is still being built,
  // so nothing may be called on it here.
  explicit DisplayBehavior(OndrelDisplayObject& ondrelObject) : _ondrelObject(ondrelObject) {}

  OndrelDisplayObject& OndrelObject() const { return _ondrelObject; }

  void SetModel(Node* displayObject, Ref<INamedActionPlayer> actionPlayer) override;
  ModelUnit& MainModel() override { return *_mainModel; }
  Handle<Node> Display() const override { return _mainModel->DisplayObject(); }
  void SetShiningColor(uint32_t color) override { _mainModel->SetShiningColor(color); }
  void SetBorder(bool enable, uint32_t borderColor, float borderSize) override;
  bool Visible() const override { return _visible; }
  void SetVisible(bool visible) override;
  // One override serves both interfaces. The unit stays afterwards but has no node, so Display()
  // is null and a new model can be bound.
  void Dispose() override { _mainModel->Dispose(); }

  Vec3 Forward() const override;
  Vec3 Translation() const override { return Display() ? Display()->LocalPosition() : Vec3(0); }
  void SetTranslation(Vec3 position) override;
  Vec3 EulerAngles() const override { return Display() ? Display()->LocalEulerAngles() : Vec3(0); }
  void ClearRotation() override { SetRotation({}); }
  void SetAxisRotation(Vec3 axis, float radians) override { LerpToAxisRotation(axis, radians, 1); }
  void LerpToAxisRotation(Vec3 axis, float radians, float t) override;
  void SetRotation(Vec3 radians) override;

 private:
  OndrelDisplayObject& _ondrelObject;
  // Created with the behaviour and not replaced, which is why the methods use it without a null
  // test and why other behaviours can share it.
  Ref<ModelUnit> _mainModel = MakeRef<ModelUnit>(0);
  bool _visible = true;
};

}  // namespace Tessel
