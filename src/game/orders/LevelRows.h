#pragma once

#include <algorithm>

#include "engine/base/Random.h"
#include "game/framework/util/ComUtils.h"
#include "game/staticdata/StaticDataManager.h"

namespace Tessel {

// Draws up to `cnt` different rows of a sheet of goods, among those whose band of levels holds `level`.
template <class Row>
std::vector<Ref<Row>> DrawRowsForLevel(int level, int cnt) {
  std::vector<Ref<Row>> rows = StaticDataManager::getSheetDatas<Row>();
  std::erase_if(rows,
                [level](const Ref<Row>& row) { return level < row->getMinLevel() || level > row->getMaxLevel(); });
  if (rows.empty()) return {};

  return ComUtils::RandomByListAndCnt(rows, std::min(cnt, Count(rows))).value_or(std::vector<Ref<Row>>{});
}

// How many kinds of goods an order asks for.
inline int DrawGoodsCount() {
  return Random::Shared().Range(2, 4);
}

}  // namespace Tessel
