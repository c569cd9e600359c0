/*
 * Shows a queued message box, replacing one already open on its panel.
 */
#include "game/ui/messagebox/PopTaskMessageBox.h"

#include "game/ui/messagebox/MessageBoxPanelLogic.h"

namespace Tessel {
namespace {

const PopTaskRegistration<PopTaskMessageBox> kRegistration(PopTaskType::TaskMessageBox);

}  // namespace

PopTaskMessageBox::PopTaskMessageBox()
    : PopTaskPanel(PopTaskType::TaskMessageBox, UIPanel::MessageBox,
                   "当前弹出任务是通用弹窗,但是通用弹窗界面不在，强制退出弹出任务") {}

void PopTaskMessageBox::Open() {
  // The panel's OnHide ends this task by matching its Info to the closed description.
  MessageBoxPanelLogic::Open(Info(), UIPanel::MessageBox);
}

}  // namespace Tessel
