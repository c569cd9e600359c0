/*
 * Rebuilds the lookup of offers by type from the static sheet, replacing what was loaded before,
 * and gives a hint if no rows came.
 */
#include "game/orders/resourceshop/ResourceShopEx.h"

#include "game/inventory/bombs/BombEx.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/ResourceShop.h"

namespace Tessel {

void ResourceShopEx::InitRes() {
  _resDic.clear();
  for (const Ref<ResourceShop>& row : StaticDataManager::getSheetDatas<ResourceShop>()) {
    _resDic[row->getType()].push_back(row);
  }
  if (_resDic.empty()) BombEx::HintTips("ResourceShop");
}

}  // namespace Tessel
