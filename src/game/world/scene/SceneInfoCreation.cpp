/*
 * Fills the scene with buildings and resources from two sources, the map file and the save.
 * InitScene first removes the sprites of things that are used up, then wraps the remaining map
 * sprites in items, and last imports the saved records that have no item yet. Both sources end in
 * AddMapBuilding or AddMapResource, which tie together an item, its sprite and its record in
 * _passData. If a record existed, it overwrites the sprite; if not, a new record is filled from
 * the sprite.
 */
#include <unordered_set>

#include "game/framework/log/Debug.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/buildings/MapItemFeeder.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/mapitems/factories/MapItemDataFactory.h"
#include "game/mapitems/factories/MapResourceFactory.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

// A save key is a type letter followed by the sprite id, so "b1042" gives 1042. An empty key gives
// 0.
int SpriteIdOf(std::string_view saveKey) {
  return saveKey.empty() ? 0 : ParseInt(saveKey.substr(1));
}

void RemoveSprite(int spriteId) {
  GameWorld::GetIns().RemoteSprite(MapHelper::GetSpriteInfoById(spriteId));
}

// Under the record's own id, unless the map has given that to something else.
Ref<MSpriteInfo> AddSavedSprite(MSpriteType type, const MapItemDataBase& record, int row, int col) {
  const int spriteId = MapHelper::GetSpriteInfoById(record.UID()) ? 0 : record.UID();
  // Sorting is left out for the single sprite because ImportItemData sorts the whole layer once at
  // its end.
  return GameWorld::GetIns().AddSprite(type, record.ID(), row, col, spriteId, /*sort=*/false);
}

// The sprite ids of the items of one list, for the import, which asks once for each record of the save. While it runs,
// items join the list only at its end, so only those that have joined since the last question are read.
template <class Item>
class ItemSpriteIds {
 public:
  // Keeps a reference to the list, which must outlive this object.
  explicit ItemSpriteIds(const SimpleList<Ref<Item>>& items) : _items(items) {}

  bool Contains(int spriteId) {
    // A shorter list means that items have left, and the set cannot tell which, so it is built
    // again from nothing.
    if (_items.Count() < _counted) {
      _ids.clear();
      _counted = 0;
    }
    auto cursor = _items.createReverseCursor();
    // Reads backwards from the tail: with 5 counted and 7 in the list, the last 2 are added.
    for (int joined = _items.Count() - _counted; joined > 0; --joined, cursor.previous()) {
      _ids.insert(cursor.Data()->UniqueID());
    }
    _counted = _items.Count();
    return _ids.contains(spriteId);
  }

 private:
  const SimpleList<Ref<Item>>& _items;
  std::unordered_set<int> _ids;
  int _counted = 0;
};

void ApplyTag(MapItemBase& item, MSpriteInfo& sprite, const std::string& tag) {
  // An empty tag leaves the sprite with the tag it already has.
  if (tag.empty()) return;

  sprite.SetTag(tag);
  item.SetSaveTag(tag);
}

}  // namespace

void SceneInfo::InitScene() {
  // This must come before the two loops, or items would be built for sprites that are spent.
  RemoveSpentSprites();
  for (const auto& [id, sprite] : MapHelper::SpritesById(MapHelper::GetSpriteInfoDicByType(MSpriteType::Building))) {
    InitMapBuilding(sprite);
  }
  for (const auto& [id, sprite] : MapHelper::SpritesById(MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes))) {
    InitMapResource(sprite);
  }
  // The import comes last because it skips records whose item the loops above have already
  // created.
  ImportItemData();
}

// A resource that costs nothing has no durability to run out of.
bool SceneInfo::IsCleared(int spriteId, int resId) const {
  const Ref<MapResource> row = StaticDataFactory::findMapResource(resId);
  // With a cost of 5 and a durability of 0 left the resource is cleared; with a cost of 0 it stays
  // whatever is left. An id without a table row is not cleared either.
  return row && row->getCost() > 0 && GetLeftDurabilityBySpriteIDAndResID(spriteId, resId) < 1;
}

void SceneInfo::RemoveSpentSprites() {
  for (const auto& [key, record] : _resourceSaveData) {
    const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(record.SpriteID);
    // The test uses the resource id of the sprite now on the map, and a record whose sprite is
    // gone is passed over.
    if (sprite && IsCleared(sprite->SpriteId(), sprite->ResId())) RemoveSprite(record.SpriteID);
  }
  for (const int spriteId : _passData->DelFunDic()) RemoveSprite(spriteId);
  for (const auto& [saveKey, record] : _passData->AllSaveMapItemData()) {
    if (record && record->State() == MapItemState::Invild) RemoveSprite(SpriteIdOf(saveKey));
  }
}

void SceneInfo::InitMapBuilding(const Ref<MSpriteInfo>& sprite) {
  if (const Ref<MapItemFunc> item = AddMapBuilding(sprite, /*init=*/true)) item->RegisterFogChangeHandler();
}

void SceneInfo::InitMapResource(const Ref<MSpriteInfo>& sprite) {
  const Ref<MapItemResource> item = AddMapResource(sprite, /*tag=*/"", /*init=*/true);
  if (!item) return;

  const int durability = GetLeftDurabilityBySpriteIDAndResID(sprite->SpriteId(), sprite->ResId());
  // A value of 0 or less is not applied, so the item keeps the durability it was created with.
  if (durability > 0) item->SetDurability(durability);
  item->RegisterFogChangeHandler();
}

void SceneInfo::ImportItemData() {
  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  // The sprites of all imported records are added between this call and endImportingData, so the
  // two must stay paired around the loop.
  map->beginImportingData();
  ItemSpriteIds buildings(_allFuncItemList);
  ItemSpriteIds resources(_allResourceList);
  // Buildings and resources are looked up separately, so a building does not hide a resource that
  // has the same sprite id.
  const auto hasItem = [&](MSpriteType type, int spriteId) {
    return type == MSpriteType::Building ? buildings.Contains(spriteId) : resources.Contains(spriteId);
  };
  for (const auto& [saveKey, record] : PassData::MapItemRecords(_passData->AllSaveMapItemData())) {
    ImportOneItemData(saveKey, SpriteIdOf(saveKey), record, hasItem);
  }
  map->getMainLayer()->UpdateAllUnitSortingOrder(/*staticSort=*/true);
  map->endImportingData();
}

void SceneInfo::ImportOneItemData(const std::string& saveKey, int uid, const Ref<MapItemDataBase>& record,
                                  const std::function<bool(MSpriteType, int)>& hasItem) {
  if (!record) return Debug::LogError("data== null");

  // A key that does not begin with 'b' is taken as a resource.
  const MSpriteType type = saveKey.starts_with('b') ? MSpriteType::Building : MSpriteType::MapRes;
  if (record->State() == MapItemState::Invild || hasItem(type, uid)) return;

  if (type == MSpriteType::Building) {
    // The sprite goes to the cell in which the building was last recorded, while AddMapBuilding
    // takes the origin from the record's original indices.
    const Ref<MSpriteInfo> sprite = AddSavedSprite(type, *record, record->Row(), record->Col());
    AddMapBuilding(sprite, /*init=*/false, /*tag=*/"", /*saveInit=*/true);
  } else if (!IsCleared(uid, record->ID())) {
    const Ref<MSpriteInfo> sprite = AddSavedSprite(type, *record, record->OrginalRowIndex(), record->OrginalColIndex());
    AddMapResource(sprite, /*tag=*/"", /*init=*/false, /*saveInit=*/true);
  }
}

// The record is stored in _passData at once, so a later lookup with the same key finds it. The
// new-add mark is for things added during play, not for those from the map file or the save.
Ref<MapItemDataBase> SceneInfo::CreateRecord(const std::string& saveKey, MSpriteType type, int resId, bool isNewAdd) {
  Ref<MapItemDataBase> record = MapItemDataFactory::CreateMapItemData(type, resId);
  record->SceneID = SceneId();
  if (isNewAdd) record->SetNewAdd();
  _passData->AddMapItemData(saveKey, record);
  return record;
}

// The init flag stands for a sprite of the map file and saveInit for one restored from the save;
// with neither, the building counts as newly added. Returns null without a sprite or a table row.
Ref<MapItemFunc> SceneInfo::AddMapBuilding(const Ref<MSpriteInfo>& msInfo, bool init, const std::string& tag,
                                           bool saveInit) {
  if (!msInfo) return nullptr;

  Ref<MapItemFunc> item = MapBuildingFactory::GetMapItemFunc(msInfo->ResId());
  if (!item) {
    Debug::LogError(Format("MapBuilding表不存在ID=={0}___{1}的数据！！", msInfo->SpriteId(), msInfo->ResId()));
    return nullptr;
  }

  const bool isNewAdd = !init && !saveInit;
  const std::string saveKey = MapItemDataBase::SaveKeyOf(MSpriteType::Building, msInfo->SpriteId());
  // This lookup must come before CreateRecord. Afterwards a fresh record would be found as well,
  // and its data would be written over the sprite instead of being filled from it.
  const Ref<MapItemDataBase> saved = _passData->GetMapItemData(saveKey);
  item->InitData(saved ? saved : CreateRecord(saveKey, MSpriteType::Building, msInfo->ResId(), isNewAdd));
  // A saved record keeps the cell where the player last put the building: a building of the map file stands in its
  // map cell until the record moves it, and an animal is saved wherever it has wandered.
  const GridIndex origin = saved ? GridIndex{saved->OrginalRowIndex(), saved->OrginalColIndex()}
                                 : GridIndex{msInfo->RowIndex(), msInfo->ColIndex()};
  item->BindMsInfo(msInfo);
  item->SetOriginPos(origin.Row, origin.Col);

  _allFuncItemList.add(item);
  if (item->FrameActive()) _activeFuncItemList.add(item);
  if (const auto ruin = item.As<MapItemRepaireBuilding>(); ruin && isNewAdd) {
    // The ruin is already in _allFuncItemList and counts itself, hence the minus one: the first
    // gets index 0 and the third gets 2.
    ruin->SetIndex(GetBuildingCntBySourceID(ruin->SourceBuildingID()) - 1);
  }
  ApplyTag(*item, *msInfo, tag);

  if (saved) {
    // The record and the sprite are brought into line here, in one direction or the other, before
    // Init runs.
    item->ResetMsInfoByData();
  } else {
    item->ResetDataByMsInfo();
    if (init) item->AddFromMapStaticData();
  }
  item->Init(this);

  // A feeder that appears may serve animals that have been waiting for its food.
  if (item->FuncType() == MapBuildingType::Feeder) SearchFeeder(item.As<MapItemFeeder>());
  return item;
}

// Works like AddMapBuilding, but the origin is not set separately, and an unknown resource id
// gives null without a log entry.
Ref<MapItemResource> SceneInfo::AddMapResource(const Ref<MSpriteInfo>& msInfo, const std::string& tag, bool init,
                                               bool saveInit) {
  Ref<MapItemResource> item = msInfo ? MapResourceFactory::GetMapResource(msInfo->ResId()) : nullptr;
  if (!item) return nullptr;

  const std::string saveKey = MapItemDataBase::SaveKeyOf(MSpriteType::MapRes, msInfo->SpriteId());
  const Ref<MapItemDataBase> saved = _passData->GetMapItemData(saveKey);
  item->InitData(saved ? saved : CreateRecord(saveKey, MSpriteType::MapRes, msInfo->ResId(), !init && !saveInit));
  item->BindMsInfo(msInfo);
  ApplyTag(*item, *msInfo, tag);
  _allResourceList.add(item);

  if (saved) {
    item->ResetMsInfoByData();
  } else {
    item->ResetDataByMsInfo();
  }
  item->Init(this);
  return item;
}

}  // namespace Tessel
