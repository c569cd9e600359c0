// The icons that drop onto a field when it is sown or sped up.

#include "engine/scene/Node.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/flying/FlyItemLogic.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/ui/UICollection.h"
#include "game/world/tips/MapUIPanelLogic.h"

namespace Tessel {

namespace {

constexpr int kDropIconSize = 125;

// Null while the field has no sprite info; the callers then skip their animation.
Handle<Node> NodeOf(const MapItemPlant& field) {
  return field.MsInfo() ? field.MsInfo()->Display().GetNode() : nullptr;
}

}  // namespace

// Drops the icon of the recipe's first product. Data that is not a field, or a field without a
// recipe, is ignored.
void MapUIPanelLogic::ShowSeedAnim(int /*dataId*/, int64_t /*tag*/, IShareableData* data) {
  const auto* field = dynamic_cast<MapItemPlant*>(data);
  if (field && field->CurRecipe()) DropIcon(*field, field->CurRecipe()->GetProduct(0)->Icon());
}

void MapUIPanelLogic::ShowManureAnim(int /*dataId*/, int64_t /*tag*/, IShareableData* data) {
  const auto* field = dynamic_cast<MapItemPlant*>(data);
  if (field && field->CurRecipe()) DropIcon(*field, field->CurRecipe()->SpeedUpIcon());
}

// Drops nothing itself: it only stores where the items that fly out of the field are to start,
// converted from map to UI space.
void MapUIPanelLogic::ShowGainAnim(int /*dataId*/, int64_t /*tag*/, IShareableData* data) {
  const auto* field = dynamic_cast<MapItemPlant*>(data);
  const Handle<Node> node = field ? NodeOf(*field) : nullptr;
  if (node) GameManager::GetUIDataModule().ItemFlyStartPos = MapUtils::MapWorldPos2UIWorldPos(node->Position());
}

void MapUIPanelLogic::DropIcon(const MapItemPlant& field, const std::string& icon) {
  const Handle<Node> node = NodeOf(field);
  // The node is checked first, so no item is taken from the queue for a field that cannot be
  // located.
  const Handle<FlyItemLogic> item = node ? GetUsableFlyItem() : nullptr;
  if (!item) return;

  item->SetActive(true);
  item->GetNode().SetLocalPosition(MapUtils::MapWorldPos2UIPos(node->Position(), _itemRoot.Get()));
  item->RefreshUI(icon, /*setNative=*/false, kDropIconSize, /*showText=*/{});

  // The handle is tested again because the item may be gone by the time the animation ends. It is
  // hidden before it joins the queue, so waiting items stay invisible.
  const auto putAway = [this, item] {
    if (!item) return;
    item->SetActive(false);
    AddUsableFlyItem(item);
  };
  item->ShowCropDownAnim({this, putAway});
}

// Takes the item that has waited longest and creates one only when the queue is empty. The queue
// thus grows to the largest number of icons that were falling at the same time.
Handle<FlyItemLogic> MapUIPanelLogic::GetUsableFlyItem() {
  if (_flyItemQueue.empty()) return UIManager().GetItem<FlyItemLogic>(UIItem::FlyItem, _itemRoot);

  Handle<FlyItemLogic> item = _flyItemQueue.front();
  _flyItemQueue.pop_front();
  return item;
}

}  // namespace Tessel
