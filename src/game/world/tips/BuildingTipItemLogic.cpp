/*
 * Shows whether a building can be repaired and passes taps on to it. RefreshUI remembers the
 * building and chooses between hammer and tick from its current mission, and OnBtnClick later acts
 * on that remembered building. The hammer's image is loaded and released along with the showing
 * and hiding of the tip.
 */
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/missions/BuildingMissionInfo.h"
#include "game/resources/icons/IconEx.h"
#include "game/resources/icons/IconManager.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {

namespace {

constexpr int kHammerIcon = 100006;

// The bubble over a building that awaits repair: a hammer, or a tick once everything is at hand.
class BuildingTipItemLogic : public BaseUIItem, public ISceneTipUI {
  void OnInit() override {
    Bind(_backImg, "BackImg");
    // The parent has to be bound first, as this and the next lookup start from _backImg.
    Bind(_duiGouImg, _backImg, "DuiGouImg");
    Bind(_buildImg, _backImg, "BuildImg");
    BindButton("BackImg", {this, &BuildingTipItemLogic::OnBtnClick});
  }

  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }

  void RefreshUI(ISceneTipBinder& binder) override {
    // Null for a binder of another class; then both icons are hidden and a tap does nothing.
    _mirb = dynamic_cast<MapItemRepaireBuilding*>(&binder);
    const Ref<BuildingMissionInfo> mission = _mirb ? _mirb->CurBuildingMission() : nullptr;
    const bool isLacking = mission && !mission->OK();
    // Without a mission neither icon shows. With one, exactly one does: the tick if OK() holds,
    // else the hammer.
    _duiGouImg->SetActive(mission && !isLacking);
    _buildImg->GetNode().SetActive(isLacking);
    if (isLacking) ShowHammer();
  }

  // OnHide unloads the image, so it has to be set again each time the tip appears.
  void OnShow() override { ShowHammer(); }
  void OnHide() override { IconManager::GetIns().UnloadImage(_buildImg.Get()); }

  void ShowHammer() { GameManager::SetUISprite(IconEx::GetIconPathByIconId(kHammerIcon), _buildImg.Get()); }

  void OnBtnClick() {
    const Ref<MapItemRepaireBuilding> building = _mirb;
    if (!building) return;
    if (!building->CanOperate()) return building->ShowForbiddenHint();

    // Set before DoClick, so that whatever the click opens can find the building here.
    GameManager::GetUIDataModule().CurClickBuildingInfo = building;
    building->DoClick();
  }

  Handle<Node> _backImg;
  Handle<Node> _duiGouImg;
  Handle<Image> _buildImg;
  Handle<MapItemRepaireBuilding> _mirb;
};

const ItemRegistration<BuildingTipItemLogic> kRegistration(UIItem::BuildingTipItem);

}  // namespace

}  // namespace Tessel
