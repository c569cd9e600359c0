#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskBase.h"

namespace Tessel {
namespace {

// Milliseconds for which the HUD ignores presses when a small step starts.
constexpr int kCoveredLockTime = 500;
constexpr int kUncoveredLockTime = 50;

// Starts a small step of the tutorial, and holds the other popups back until the tutorial closes it.
class PopTaskNewHand : public PopTaskBase {
 public:
  PopTaskType TaskType() const override { return PopTaskType::TaskNewHand; }

  void CheckValid() override {
    if (!IsStart() || NewHandManager::IsGuilding()) return;

    Debug::LogError("当前弹出任务是新手,但是新手不在，强制退出弹出任务");
    SetIsOver(true);
  }

 private:
  void DoAction() override {
    const int step = _params.pint1;
    const int smallStep = _params.pint2;
    UICollection& ui = UICollection::GetIns();
    if (step == NewHandID::MAPBOMB) {
      ui.HideAllUI(UIPanel::Main);
      GameManager::ClearAllMainUIState();
    }

    NewHandManager::BeginGuiding(step, smallStep, /*force=*/AsBool(_params.obj1));
    if (SmallStep{step, smallStep} == PlantingLesson::kLevelUp) {
      ui.OpenUI(UIPanel::LevelUp, /*anim=*/false);
    }

    const Ref<NewHand> row = NewHandManager::CurNewHand();
    GameManager::GetUIDataModule().LockMainUI(row && row->getUseCover() != 1 ? kUncoveredLockTime : kCoveredLockTime);
  }
};

const PopTaskRegistration<PopTaskNewHand> kRegistration(PopTaskType::TaskNewHand);

}  // namespace
}  // namespace Tessel
