#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/story/StoryMoudle.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskBase.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr int kHudLockTime = 100;

// Holds the popup queue for the length of a story. Its parameters are the story's id and, as 1, whether it is forced.
class PopTaskStory : public PopTaskBase {
 public:
  PopTaskType TaskType() const override { return PopTaskType::TaskStory; }

 private:
  void DoAction() override {
    UICollection::GetIns().HideAllUI(UIPanel::Main);
    StoryMoudle::Get().RealPlayStory(_params.pint1, /*force=*/_params.pint2 == 1);

    UIDataModule& ui = GameManager::GetUIDataModule();
    if (std::exchange(ui.HideStatus, false)) {
      GameWorld::GetIns().SetHalfShow(false);
      TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_HALF_STATE);
    }
    ui.LockMainUI(kHudLockTime);
  }
};

const PopTaskRegistration<PopTaskStory> kRegistration(PopTaskType::TaskStory);

}  // namespace
}  // namespace Tessel
