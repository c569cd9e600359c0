/*
 * Copies a hint into the fields of UIDataModule and only then opens the panel, which reads them as
 * it shows; there is one set of fields, so a later hint overwrites an earlier one.
 */
#include "game/net/panels/NetHint.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/ui/UICollection.h"

namespace Tessel {

void ShowNetHint(const NetHint& hint) {
  UIDataModule& data = GameManager::GetUIDataModule();
  data.NetHintContentID = hint.contentId;
  data.hintErrorStr = hint.errorText;
  data.hintErrorCode = hint.errorCode;
  data.NetHintShowIcon = hint.showIcon;
  data.hintOkStr = hint.okLabel;
  data.hintCancelStr = hint.cancelLabel;
  data.hintTitleStr = hint.title;
  data.NetHintOkCallback = hint.onOk;
  data.NetHintCancelCallback = hint.onCancel;
  UICollection::GetIns().OpenUI(UIPanel::NetHint, /*anim=*/true);
}

}  // namespace Tessel
