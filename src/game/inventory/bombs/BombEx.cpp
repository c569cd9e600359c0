/*
 * Indexes the Bomb sheet by building and by item, and gathers the map objects of the bombs'
 * buildings. InitBombs has to run before lookups by building or item can find anything. It may run
 * again, since it empties the tables first.
 */
#include "game/inventory/bombs/BombEx.h"

#include "game/framework/log/Debug.h"
#include "game/inventory/bombs/BombType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Bomb.h"
#include "game/staticdata/rows/MapBuilding.h"

namespace Tessel {

void BombEx::InitBombs() {
  _bombDicByBuildingId.clear();
  _bombDicByItemId.clear();
  BombMapobjs.clear();
  const std::vector<Ref<Bomb>> rows = StaticDataManager::getSheetDatas<Bomb>();
  if (rows.empty()) return HintTips("Bomb");

  for (const Ref<Bomb>& row : rows) {
    // With a repeated building id the first row stays, whereas for an item id the last row wins.
    _bombDicByBuildingId.emplace(row->getBuildingId(), row);
    if (row->getItemId() > 0) _bombDicByItemId[row->getItemId()] = row;
    if (static_cast<BombType>(row->getBombType()) == BombType::UI) BombUI = row->getId();

    // A row without a building is still indexed; it just adds no map objects.
    if (const Ref<MapBuilding> building = StaticDataFactory::findMapBuilding(row->getBuildingId())) {
      BombMapobjs.insert(building->getBaseID().begin(), building->getBaseID().end());
      BombMapobjs.insert(building->getHalfID().begin(), building->getHalfID().end());
    }
  }
}

Ref<Bomb> BombEx::GetBombByBombId(int id) {
  return StaticDataFactory::findBomb(id);
}

void BombEx::HintTips(const std::string& excel) {
  Debug::LogError("excel表 =" + excel + " 数据打包丢失，请重新打包数据");
}

}  // namespace Tessel
