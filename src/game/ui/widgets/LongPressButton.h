#pragma once

#include "game/ui/widgets/MyButton.h"

namespace Tessel {

// A button that also reports being held: once as a long click, which takes the place of the click, and then in repeats
// that come ever faster.
class LongPressButton : public MyButton {
 public:
  using ButtonLongClickedEvent = Signal<>;

  bool SpeedUp() const { return _speedUp; }
  void SetSpeedUp(bool speedUp) { _speedUp = speedUp; }
  bool HasInvokeLongClick() const { return _hasInvokeLongClick; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  ButtonLongClickedEvent onLongClick;
  ButtonLongClickedEvent onLongPress;
  ButtonLongClickedEvent onDown;
  // Also when the button is switched off during a press.
  ButtonLongClickedEvent onUp;
  ButtonLongClickedEvent onExit;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  // Seconds: since the press, since the last repeat, and between repeats.
  float _pressTime = 0;
  float _longPressTime = 0;
  float _longPressMaxTime = 0;
  bool _hasInvokeLongClick = false;
  bool _speedUp = true;
};

}  // namespace Tessel
