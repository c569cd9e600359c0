#pragma once

#include "game/ui/popups/PopTaskBase.h"

namespace Tessel {

// A kind of popup that lasts as long as one panel. The panel ends it; if the panel cannot be opened or vanishes, the
// task ends itself, so that the queue goes on.
class PopTaskPanel : public PopTaskBase {
 public:
  PopTaskType TaskType() const final { return _type; }
  void CheckValid() final;

 protected:
  PopTaskPanel(PopTaskType type, UIPanel panel, std::string_view lostMessage)
      : _type(type), _panel(panel), _lostMessage(lostMessage) {}

  // Hands the panel its data and opens it.
  virtual void Open() = 0;
  virtual bool IsPanelPresent() const;

  void OpenPanel(bool anim) const;

 private:
  void DoAction() final;

  PopTaskType _type;
  UIPanel _panel;
  std::string_view _lostMessage;
};

}  // namespace Tessel
