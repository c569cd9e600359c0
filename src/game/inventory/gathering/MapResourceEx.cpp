/*
 * Builds look-up tables from the resource sheets and answers queries from them or from the rows.
 * InitDropSource turns the path from resource to drop to item around, so that an item leads to its
 * resources. InitMutiStepClear gathers the stages of each chain under the id of its last one.
 * Until these two have run, the table queries find nothing; each clears its tables first and so
 * can run again.
 */
#include "game/inventory/gathering/MapResourceEx.h"

#include <set>

#include "game/inventory/bombs/BombEx.h"
#include "game/map/model/MapTypes.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Drop.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/MapResourceAdd.h"

namespace Tessel {
namespace {

// The resource types that the how-to-get hints do not lead to.
std::set<int> ExcludedTypes() {
  std::set<int> types;
  for (const std::string& piece : Split(Options::GetStrOption(OptionId::GetWayExpect), ';')) {
    // A piece that parses to 0 is skipped.
    if (const int type = ParseInt(piece)) types.insert(type);
  }
  return types;
}

int LastStageOf(Ref<MapResourceAdd> stage) {
  std::set<int> seen = {stage->getId()};
  // The walk ends at the stage whose new id has no row in this sheet. The ids seen so far stop a
  // chain that points back: from 5, with 5 to 6 and 6 to 5, it ends at 6.
  while (const Ref<MapResourceAdd> next = StaticDataFactory::findMapResourceAdd(stage->getNewID())) {
    if (!seen.insert(next->getId()).second) break;
    stage = next;
  }
  return stage->getId();
}

}  // namespace

void MapResourceEx::InitDropSource() {
  _dropSourceDic.clear();
  const std::vector<Ref<MapResource>> rows = StaticDataManager::getSheetDatas<MapResource>();
  if (rows.empty()) return BombEx::HintTips("MapResource");

  const std::set<int> excluded = ExcludedTypes();
  for (const Ref<MapResource>& row : rows) {
    if (excluded.contains(row->getType())) continue;

    for (const int dropId : row->getDrop()) {
      const Ref<Drop> drop = StaticDataFactory::findDrop(dropId);
      if (!drop) continue;

      for (const int itemId : drop->getIDs()) {
        if (itemId > 0) _dropSourceDic[itemId].push_back(row->getId());
      }
    }
  }
}

void MapResourceEx::InitMutiStepClear() {
  _mutiStepDic.clear();
  _chainKeys.clear();
  for (const Ref<MapResourceAdd>& row : StaticDataManager::getSheetDatas<MapResourceAdd>()) {
    if (row->getCurStage() < 1 || row->getCurStage() > row->getTotalStage()) continue;

    const int key = LastStageOf(row);
    // The first row met for a chain sets the length, filled with 0; later rows find that list.
    // With 3 stages, row 12 as stage 2 gives 0, 12, 0. A stage beyond that length is not written.
    std::vector<int>& stages = _mutiStepDic.try_emplace(key, row->getTotalStage()).first->second;
    if (IsIndexOf(stages, row->getCurStage() - 1)) stages[row->getCurStage() - 1] = row->getId();
    // The last stage is entered here too, because its own row may fail the stage check above.
    _chainKeys[key] = key;
    _chainKeys[row->getId()] = key;
  }
}

std::string MapResourceEx::GetName(int rId) {
  const Ref<MapResource> row = StaticDataFactory::findMapResource(rId);
  return row ? Localization::Get(row->getName()) : "";
}

std::string MapResourceEx::GetIcon(int rId) {
  const Ref<MapResource> row = StaticDataFactory::findMapResource(rId);
  return row ? IconEx::GetIconPathByIconId(row->getPic()) : "";
}

std::string MapResourceEx::GetDesc(int rId) {
  const Ref<MapResource> row = StaticDataFactory::findMapResource(rId);
  return row ? Localization::Get(row->getDesc()) : "";
}

int MapResourceAddEx::GetResourceCanClearTypeAndSubType(int type, int subType) {
  for (const Ref<MapResourceAdd>& row : StaticDataManager::getSheetDatas<MapResourceAdd>()) {
    if (static_cast<MSpriteType>(row->getNewType()) != MSpriteType::MapRes) continue;

    const Ref<MapResource> next = StaticDataFactory::findMapResource(row->getNewID());
    if (next && next->getType() == type && next->getSubType() == subType) return row->getId();
  }
  return 0;
}

}  // namespace Tessel
