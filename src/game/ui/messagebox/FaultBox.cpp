/*
 * Puts MessageBoxInfo boxes on the MessageBox2 panel and answers questions about that panel. A box
 * that is shown, for the first time or again, also goes to the log as a warning.
 */
#include "game/ui/messagebox/FaultBox.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIPanelPrefabConfig.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/ui/messagebox/MessageBoxPanelLogic.h"

namespace Tessel {

bool FaultBox::CanShow() {
  return !UICollection::GetIns().IsUIShow(UIPanel::MessageBox2);
}

void FaultBox::Show(const Ref<MessageBoxInfo>& box) {
  Debug::LogWarning(box->title, box->content);
  GameManager::ShowMessageBox2(box);
}

bool FaultBox::ShowAgain(const Ref<MessageBoxInfo>& box) {
  // A refusal is passed on without a log entry.
  if (!MessageBoxPanelLogic::ShowAgain(box, UIPanel::MessageBox2)) return false;
  Debug::LogWarning(box->title, box->content);
  return true;
}

bool FaultBox::IsShowing(const Ref<MessageBoxInfo>& box) {
  return MessageBoxPanelLogic::IsShowing(box, UIPanel::MessageBox2);
}

bool FaultBox::WasTakenUnread() {
  // Either sign is enough: a config that counts as showing, or a panel that reports
  // IsClosedBeside. A missing config only skips the first test; a missing panel gives false.
  const Ref<UIPanelPrefabConfig> config = UICollection::GetUIPanelConfig(UIPanel::MessageBox2);
  if (config && config->IsShow()) return true;

  const Ref<MessageBoxPanelLogic> panel =
      UICollection::GetIns().FindPanel(UIPanel::MessageBox2).As<MessageBoxPanelLogic>();
  return panel && panel->IsClosedBeside();
}

}  // namespace Tessel
