/*
 * Points an arrow at a building taken from `UIDataModule` and closes the panel after five seconds.
 * The position is worked out on show and again when the world marks its UI as dirty.
 */
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/ui/BaseUIPanel.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr int kShowTime = 5000;  // Milliseconds.

// Holds an arrow over `UIDataModule::ArrowBuildingInfo` for a few seconds.
class ArrowPanelLogic : public BaseUIPanel {
  void OnInit() override { Bind(_offset, "Offset"); }

  void OnShow() override {
    // Set again on each show, so that a reopened panel gets its full time.
    _delayClose = kShowTime;
    ResetPos();
  }

  void OnFrameUpdate(int64_t /*time*/, int delta) override {
    _delayClose -= delta;
    if (_delayClose <= 0) return CloseSelf(/*anim=*/false);
    // The conversion from map to UI is repeated only when needed, not in each frame.
    if (GameWorld::GetIns().isDirty_UI()) ResetPos();
  }

  void ResetPos() {
    const Ref<MapItemBuilding> building = GameManager::GetUIDataModule().ArrowBuildingInfo;
    // With no building set, the arrow keeps its last position and the timer still runs.
    if (building) _offset->SetLocalPosition(MapUtils::MapWorldPos2UIPos(building->TopPos(), _rootObj.Get()));
  }

  Handle<Node> _offset;
  int _delayClose = kShowTime;
};

const PanelRegistration<ArrowPanelLogic> kRegistration(UIPanel::Arrow);

}  // namespace
}  // namespace Tessel
