/*
 * Turns a click on a portal building into travel between scenes. The item supplies its own click
 * event, and that event takes the target scene's id from the durability field of the building's
 * static row. If that scene and the current one both exist and form a pair, a message box asks
 * first and the switch happens in its ok callback; otherwise the click opens the SwitchMap panel.
 */
#include "game/mapitems/buildings/MapItemSceneChange.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemSceneChange> kKind{MapBuildingType::SceneChange};

constexpr int kTravelQuestionText = 1236;
constexpr int kTravelText = 1238;
constexpr int kStayText = 1239;
constexpr char kFrameIcon[] = "UI/map/map_box3";
constexpr float kIconScale = 0.95f;
constexpr float kFrameLift = 25;
const Vec2 kSceneIconOffset(-7, 39);

void AskToTravel(int target) {
  const std::string name = SceneEx::GetName(target);
  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = name;
  box->icon = kFrameIcon;
  box->iconUpOffset = kFrameLift;
  box->iconScale = kIconScale;
  box->icon1 = SceneEx::GetIcon(target);
  box->icon1OffsetX = kSceneIconOffset.x;
  box->icon1OffsetY = kSceneIconOffset.y;
  box->icon1Scale = kIconScale;
  box->content = Localization::Get(kTravelQuestionText, name);
  box->ok = Localization::Get(kTravelText);
  box->cancel = Localization::Get(kStayText);
  box->showCancel = true;
  // The target is captured by value, because the callback can run after this function has returned
  // and its parameter is gone.
  box->okCallback = Action([target] { GameManager::GetSceneModule().SwitchScene(target); });
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

class MapItemEventSceneChange : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override {
    const int target = ItemAs<MapItemFunc>()->MapBuildingData()->getDurability();
    const int current = GameManager::CurSceneID();
    // Both lookups come before the pair check, so CheckSceneIsPair is not asked about an id
    // without a scene row; such an id ends at the panel.
    const bool bothExist = StaticDataFactory::findScene(target) && StaticDataFactory::findScene(current);
    // The return also leaves the handler, so the panel does not open along with the box.
    if (bothExist && SceneEx::CheckSceneIsPair(target, current)) return AskToTravel(target);
    UICollection::GetIns().OpenUI(UIPanel::SwitchMap, /*anim=*/true);
  }
};

}  // namespace

Ref<IMapItemEvent> MapItemSceneChange::_initEvent() {
  return MakeRef<MapItemEventSceneChange>(*this);
}

}  // namespace Tessel
