/*
 * Turns four request events into icon flights and announces each landing with an event of its own.
 * A handler reads start and target from UIDataModule, so the sender must have stored the positions
 * before it broadcasts. Launch takes a cell from the queue or the UI manager and places it; the
 * bag flight then leaves the path to the cell, while the others go straight by tween. Landing
 * closes the circle: it puts the cell back into the queue and broadcasts the arrival.
 */
#include <deque>

#include "engine/tween/Tweens.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/flying/FlyItemLogic.h"
#include "game/inventory/gathering/DropTool.h"
#include "game/inventory/items/ItemEx.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/UseItem.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kMarketEndScale = 0.2f;
constexpr char kBombIcon[] = "UI/icon/icon-bomb1";

struct Route {
  Vec3 start;
  Vec3 target;
};

// The four currencies have their own start and target. Another id is looked up as a usable item
// and flies from the item start to the counter of what it yields, so an item whose outcome is gold
// goes to `GoldPos`. A missing row counts as outcome 0, and an outcome without a case gets a zero
// target.
Route MoneyRoute(int id) {
  const UIDataModule& data = GameManager::GetUIDataModule();
  switch (id) {
    case kDiamondId: return {data.DiamondFlyStartPos, data.DiamondPos};
    case kGoldId: return {data.GoldFlyStartPos, data.GoldPos};
    case kExpId: return {data.ExpFlyStartPos, data.ExpPos};
    case kPhyId: return {data.PhyFlyStartPos, data.PhyPos};
  }
  const Ref<UseItem> useItem = StaticDataFactory::findUseItem(id);
  switch (useItem ? useItem->getOutcomeId() : 0) {
    case kGoldId: return {data.ItemFlyStartPos, data.GoldPos};
    case kExpId: return {data.ItemFlyStartPos, data.ExpPos};
    case kPhyId: return {data.ItemFlyStartPos, data.PhyPos};
    default: return {data.ItemFlyStartPos, {}};
  }
}

// A layer above the other panels. It answers each request event by flying one icon to the HUD.
class FlyItemUIPanelLogic : public BaseUIPanel {
  void OnInit() override { Bind(_flyItemGridTran, "ItemRoot"); }

  // Three requests carry an id in `tag`. The dynamite has only one icon and needs none, so its
  // handler takes no arguments.
  void OnShow() override {
    ListenWhileShown(GameEvents::EVENT_FLYITEM, {this, &FlyItemUIPanelLogic::FlyItem});
    ListenWhileShown(GameEvents::EVENT_FLYMARKET, {this, &FlyItemUIPanelLogic::FlyMarket});
    ListenWhileShown(GameEvents::EVENT_FLYMONEY, {this, &FlyItemUIPanelLogic::FlyMoney});
    RefreshWhileShown({GameEvents::EVENT_FLYDYNAMIT}, {this, &FlyItemUIPanelLogic::FlyDynamit});
  }

  void FlyItem(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
    UIDataModule& data = GameManager::GetUIDataModule();
    // The flag is cleared as it is read, so it spares the drop weights for one request only.
    if (!std::exchange(data.NotResetDropCircleWeight, false)) DropTool::ResetDropCircleWeight();

    PutItemToBagAni(Launch(data.ItemFlyStartPos, ItemEx::GetIconStrByID(tag), /*setNative=*/false));
  }

  void FlyMarket(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
    const UIDataModule& data = GameManager::GetUIDataModule();
    PutItemToMarketAni(Launch(data.MarketFlyStartPos, MapBuildingEx::GetBuildingIcon(tag), /*setNative=*/false));
  }

  void PutItemToBagAni(FlyItemLogic& cell) {
    // The cell flies in the space of its parent, so the stored position is converted first.
    const Vec3 bag = _flyItemGridTran->ToLocal(GameManager::GetUIDataModule().BagPos);
    cell.ShowFlyAnim(bag, Landing(cell, GameEvents::EVENT_AFTER_FLYITEM));
  }

  // The building shrinks as it goes, so that it seems to go into the shop's button.
  void PutItemToMarketAni(FlyItemLogic& cell) {
    // Runs with the same length and easing as the move in FlyStraight, so the cell reaches a fifth
    // of its size just as it arrives. RefreshUI sets the scale back to 1 at the next launch.
    Tweens::Scale(cell.GetNode(), kMarketEndScale, kFlightSeconds).SetEase(Ease::InQuart);
    FlyStraight(cell, GameManager::GetUIDataModule().MarketPos, GameEvents::EVENT_AFTER_FLYMARKET);
  }

  void FlyMoney(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
    const Route route = MoneyRoute(tag);
    FlyItemLogic& cell = Launch(route.start, GameManager::GetMoneyIconStr(tag), /*setNative=*/true);
    // The id travels on to the arrival event, so listeners can tell which currency has landed.
    FlyStraight(cell, route.target, GameEvents::EVENT_AFTER_FLYMONEY, tag);
  }

  void FlyDynamit() {
    const UIDataModule& data = GameManager::GetUIDataModule();
    FlyItemLogic& cell = Launch(data.DynamitFlyStartPos, kBombIcon, /*setNative=*/true);
    FlyStraight(cell, data.BoomPos, GameEvents::EVENT_AFTER_FLYDYNAMIT);
  }

  // Readies a cell at `start`, which is converted to the grid's space. The cell is out of the
  // queue from here until Landing returns it, so no second flight can take it meanwhile.
  FlyItemLogic& Launch(Vec3 start, const std::string& icon, bool setNative) {
    SetTop();
    FlyItemLogic& cell = *GetUsableFlyItem();
    cell.SetActive(true);
    cell.GetNode().SetLocalPosition(_flyItemGridTran->ToLocal(start));
    cell.RefreshUI(icon, setNative, FlyItemLogic::kIconSize, {});
    return cell;
  }

  void FlyStraight(FlyItemLogic& cell, Vec3 target, int arrivalEvent, int64_t tag = 0) {
    // The easing holds the icon back at first: after half of the 0.8 seconds it has covered a
    // sixteenth of the way.
    Tweens::LocalMove(cell.GetNode(), _flyItemGridTran->ToLocal(target), kFlightSeconds)
        .SetEase(Ease::InQuart)
        .OnComplete(Landing(cell, arrivalEvent, tag));
  }

  // Holds the cell by handle, so one destroyed in flight is merely not queued again, and the
  // arrival is still broadcast. The cell goes back before the broadcast, which lets a listener
  // that asks for another flight reuse it.
  Action Landing(FlyItemLogic& flying, int arrivalEvent, int64_t tag = 0) {
    return {this, [this, cell = Handle<FlyItemLogic>(&flying), arrivalEvent, tag] {
              AddUsableFlyItem(cell);
              TesselGame::GetDataDispatcher().BroadcastData(arrivalEvent, tag);
            }};
  }

  // Oldest idle cell first. Handles whose cell has been destroyed are dropped on the way, and a
  // new cell is requested only when the queue runs out.
  Handle<FlyItemLogic> GetUsableFlyItem() {
    while (!_flyItemQueue.empty()) {
      Handle<FlyItemLogic> cell = _flyItemQueue.front();
      _flyItemQueue.pop_front();
      if (cell) return cell;
    }
    return UIManager().GetItem<FlyItemLogic>(UIItem::FlyItem, _flyItemGridTran);
  }

  void AddUsableFlyItem(const Handle<FlyItemLogic>& cell) {
    if (!cell) return;
    _flyItemQueue.push_back(cell);
    cell->GetNode().SetLocalPosition({});
    cell->SetActive(false);
  }

  // Done at each launch, because a sibling added since the last one would otherwise lie in front.
  void SetTop() { _rootObj->SetAsLastSibling(); }

  Handle<Node> _flyItemGridTran;
  std::deque<Handle<FlyItemLogic>> _flyItemQueue;
};

// The class is local to this file, so other code reaches the panel through this id.
const PanelRegistration<FlyItemUIPanelLogic> kRegistration(UIPanel::FlyItemUIPanel);

}  // namespace
}  // namespace Tessel
