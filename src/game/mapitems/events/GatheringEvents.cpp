/*
 * Drives gathering by item state: a click on an idle resource makes it the main one and marks
 * neighbours as spares, a click on the main one collects it, and a click on a spare makes that the
 * main one. The state of the items is the only record of the group, so the neighbours are searched
 * for again when it is dissolved. Bombs use the same two-click pattern on their own states, while
 * worker houses just refresh their UI.
 */
#include "game/mapitems/events/GatheringEvents.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bombs/MapItemResBomb.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/workers/MapItemWorkerHouse.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemState.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipType.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

constexpr int kMaxNeighbours = 2;
constexpr int kSelectSound = 10080;

// The next click leaves the tips of these sprites open.
void KeepTipOf(const MapItemBase& item) {
  GameManager::GetUIDataModule().IgnoreSpriteList.push_back(item.UniqueID());
}

}  // namespace

// Selects this resource alone, without marking neighbours as SelectGroup does. A spare may be
// promoted this way too; in other states the call changes nothing.
void MapItemEventNormalResource::OnSelect() {
  if (_item->State() != MapItemState::Idle && _item->State() != MapItemState::Resource_Spare_Selected) return;

  SceneTipsManager::HideAllTipDataByType(SceneTipType::PhyItem);
  _item->SetState(MapItemState::Resource_Selected);
  KeepTipOf(*_item);
}

void MapItemEventNormalResource::OnClick() {
  switch (_item->State()) {
    case MapItemState::Idle: return SelectGroup();
    case MapItemState::Resource_Selected:
      // A press that landed on a sprite hidden behind this one cancels the selection instead of
      // gathering.
      return WasPressedThroughHiddenObject() ? DeselectGroup() : ItemAs<MapItemNormalResource>()->Collect();
    case MapItemState::Resource_Spare_Selected: return TakeOverSelection();
    default: return;
  }
}

bool MapItemEventNormalResource::OnLongClick() {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  if (uiData.IsEditState()) return false;
  if (_item->State() != MapItemState::Idle) return true;

  const auto resource = ItemAs<MapItemNormalResource>();
  // Stored before the panel opens, and also when the resource has no first drop and no panel
  // follows.
  uiData.CurPressResourceInfo = resource;
  if (resource->FirstDropID() > 0) UICollection::GetIns().OpenUI(UIPanel::ResourceDetail, /*anim=*/false);
  return true;
}

void MapItemEventNormalResource::SelectGroup() {
  // The neighbours are looked up by their Idle state, so one that is already selected or busy is
  // never pulled into the group.
  for (const auto& neighbour : Neighbours([](MapItemState state) { return state == MapItemState::Idle; })) {
    neighbour->SetState(MapItemState::Resource_Spare_Selected);
    KeepTipOf(*neighbour);
  }
  _item->SetState(MapItemState::Resource_Selected);
  GameManager::PlaySoundByID(kSelectSound);
}

void MapItemEventNormalResource::DeselectGroup() {
  SceneTipsManager::TryHideAllTips();
  // Hiding the tips can already have returned the item to Idle; then the neighbours are left as
  // they are.
  if (_item->State() == MapItemState::Idle) return;

  _item->SetState(MapItemState::Idle);
  for (const auto& neighbour : Neighbours([](MapItemState state) { return state != MapItemState::Idle; })) {
    neighbour->SetState(MapItemState::Idle);
  }
}

void MapItemEventNormalResource::TakeOverSelection() {
  const Ref<MapItemNormalResource> selected = MapItemNormalResource::CurSelectResource;
  // The former main resource steps down to spare before this one takes its place, so the group
  // doesn't end up with two main resources.
  if (selected && selected->State() == MapItemState::Resource_Selected)
    selected->SetState(MapItemState::Resource_Spare_Selected);
  _item->SetState(MapItemState::Resource_Selected);
}

bool MapItemEventNormalResource::WasPressedThroughHiddenObject() const {
  const MapMoudle& map = MapMoudle::Get();
  const Ref<MSpriteInfo> pressed = map.CurrPressSprite();
  // True only if the pressed sprite is covered by objects and the map names this item's sprite as
  // the one for it. With no pressed sprite it is false, and the click gathers.
  return pressed && pressed->HideByObjects() && map.GetSpriteByHideObject(pressed) == _item->MsInfo();
}

std::vector<Ref<MapItemNormalResource>> MapItemEventNormalResource::Neighbours(bool (*isWanted)(MapItemState)) const {
  const Ref<MSpriteInfo> own = _item->MsInfo();
  auto sprites = MapCommon::GetSpritesAroundAtPoint(own->RowIndex(), own->ColIndex(), MSpriteType::MapRes, /*range=*/1);
  // Sorting by row, then column, makes the choice independent of the order the map returns.
  // Candidates at (4,7), (3,9) and (3,8) give (3,8) and (3,9).
  std::ranges::stable_sort(sprites, {},
                           [](const auto& sprite) { return std::pair(sprite->RowIndex(), sprite->ColIndex()); });

  std::vector<Ref<MapItemNormalResource>> found;
  for (const Ref<MSpriteInfo>& sprite : sprites) {
    const auto resource =
        _item->GetSceneInfo()->FindItemByUniqueID(sprite->SpriteId(), MSpriteType::MapRes).As<MapItemNormalResource>();
    // Rejected sprites are skipped before the count, so they don't use up one of the two places.
    if (!resource || sprite->BeBlock() || !isWanted(resource->State())) continue;

    found.push_back(resource);
    if (Count(found) == kMaxNeighbours) break;
  }
  return found;
}

void MapItemEventResBomb::OnClick() {
  // Clicks are dropped while the bomb is in this state, so onBomb isn't called again from here.
  if (_item->State() == MapItemState::Bomb_ing) return;
  if (_item->State() == MapItemState::Bomb_Selected) return ItemAs<MapItemResBomb>()->onBomb();
  _item->SetState(MapItemState::Bomb_Selected);
}

void MapItemEventWorkerHouse::OnClick() {
  ItemAs<MapItemWorkerHouse>()->RefreshHouseUI();
}

}  // namespace Tessel
