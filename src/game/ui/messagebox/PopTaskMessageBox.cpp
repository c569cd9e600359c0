#include "game/ui/messagebox/PopTaskMessageBox.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"

namespace Tessel {
namespace {

const PopTaskRegistration<PopTaskMessageBox> kRegistration(PopTaskType::TaskMessageBox);

}  // namespace

PopTaskMessageBox::PopTaskMessageBox()
    : PopTaskPanel(PopTaskType::TaskMessageBox, UIPanel::MessageBox,
                   "当前弹出任务是通用弹窗,但是通用弹窗界面不在，强制退出弹出任务") {}

void PopTaskMessageBox::Open() {
  GameManager::GetUIDataModule().CurMessageBoxInfo = Info();
  OpenPanel(/*anim=*/true);
}

}  // namespace Tessel
