#pragma once

#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// A switch that a tap flips. `onValueChanged` comes with every real change, also one made by code.
class Toggle : public Selectable, public ClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  void SetOn(bool on);

  const Handle<ToggleGroup>& Group() const { return _group; }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  Signal<bool> onValueChanged;

 protected:
  void OnEnable() override;

 private:
  friend class ToggleGroup;

  bool IsGrouped() const;
  void JoinGroup();
  void ShowState();

  bool _isOn = false;
  Handle<Graphic> _checkmark;
  Handle<ToggleGroup> _group;
};

// Keeps at most one of its active toggles on. The one that goes off is told before the one that comes on.
class ToggleGroup : public Component {
 public:
  // Whether the only toggle that is on can be switched off.
  bool AllowsSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

  void Describe(Fields& fields) override;

 private:
  friend class Toggle;

  void Add(Toggle& toggle);
  bool IsRival(const Handle<Toggle>& member, const Toggle& toggle) const;
  bool HasOtherOn(const Toggle& toggle) const;
  void SwitchOffOthers(const Toggle& toggle);

  bool _allowSwitchOff = false;
  std::vector<Handle<Toggle>> _toggles;
};

}  // namespace engine
