/*
 * Ties a task's life to its panel: a failed opening ends the task at once, and a later check
 * catches a panel that vanished.
 */
#include "game/ui/popups/PopTaskPanel.h"

#include "game/framework/log/Debug.h"
#include "game/ui/UICollection.h"

namespace Tessel {

void PopTaskPanel::DoAction() {
  Open();
  if (!IsOver() && !UICollection::GetIns().IsUIExist(_panel)) SetIsOver(true);
}

void PopTaskPanel::CheckValid() {
  // Before the start there is no panel to miss.
  if (!IsStart() || IsPanelPresent()) return;

  Debug::LogError(_lostMessage);
  SetIsOver(true);
}

bool PopTaskPanel::IsPanelPresent() const {
  return UICollection::GetIns().IsUIExist(_panel);
}

void PopTaskPanel::OpenPanel(bool anim) const {
  UICollection::GetIns().OpenUI(_panel, anim);
}

}  // namespace Tessel
