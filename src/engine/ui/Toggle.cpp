/*
 * Flips a switch, shows its checkmark and lets a group keep rivals off. Taps and code both go
 * through SetOn, which sets the flag, shows it, has the group switch off the others and then
 * signals. The others go off through their own SetOn, so calls nest and listeners run in between.
 * A group has a say only while both it and the toggle are enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

const ComponentType<Toggle> kToggleType("Toggle");
const ComponentType<ToggleGroup> kToggleGroupType("ToggleGroup");

void Toggle::SetOn(bool on) {
  if (on == _isOn) return;
  // The last toggle that is on refuses to go off. When another takes over, its flag is already
  // set, so HasOtherOn lets the old one go.
  if (!on && IsGrouped() && !_group->AllowsSwitchOff() && !_group->HasOtherOn(*this)) return;

  const Ref<Toggle> keepAlive = this;
  _isOn = on;
  ShowState();
  if (on && IsGrouped()) _group->SwitchOffOthers(*this);
  // A listener of another toggle may have switched this one back by now.
  if (_isOn == on) onValueChanged(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  _group = group;
  JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (CanAct()) SetOn(!_isOn);
}

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("isOn", _isOn);
  fields.Add("checkmark", _checkmark);
  fields.Add("group", _group);
}

void Toggle::OnEnable() {
  ShowState();
  JoinGroup();
}

bool Toggle::IsGrouped() const {
  return _group && _group->IsEnabled() && IsActiveAndEnabled();
}

void Toggle::JoinGroup() {
  if (!_group) return;

  _group->Add(*this);
  if (_isOn && IsGrouped()) _group->SwitchOffOthers(*this);
}

void Toggle::ShowState() {
  if (_checkmark) _checkmark->SetEnabled(_isOn);
}

void ToggleGroup::Describe(Fields& fields) {
  fields.Add("allowSwitchOff", _allowSwitchOff);
}

void ToggleGroup::Add(Toggle& toggle) {
  // Toggles join again whenever they are enabled; dropping the old entry keeps each listed once.
  std::erase_if(_toggles, [&](const Handle<Toggle>& member) { return !member || member == &toggle; });
  _toggles.emplace_back(&toggle);
}

bool ToggleGroup::IsRival(const Handle<Toggle>& member, const Toggle& toggle) const {
  // SetGroup leaves a toggle in its former group's list, so its present group is checked here.
  return member && member != &toggle && member->Group() == this && member->IsGrouped() && member->IsOn();
}

bool ToggleGroup::HasOtherOn(const Toggle& toggle) const {
  return std::ranges::any_of(_toggles, [&](const Handle<Toggle>& member) { return IsRival(member, toggle); });
}

void ToggleGroup::SwitchOffOthers(const Toggle& toggle) {
  const Ref<ToggleGroup> keepAlive = this;
  // Goes through a copy, since listeners may make a toggle join and change the list.
  for (const Handle<Toggle>& member : std::vector(_toggles)) {
    if (toggle.IsOn() && IsRival(member, toggle)) member->SetOn(false);
  }
}

}  // namespace engine
