/*
 * Sends and builds the requests for harvesting, sowing and speeding up a field. Each one checks
 * and saves the field, then adds its item change: a harvest grants the recipe's first product,
 * sowing costs gold, and speeding up takes the chosen item. The CollectHelper and MapItemHelper
 * methods at the end start them.
 */
#include "game/transactions/production/CropTransactions.h"

#include "game/inventory/gathering/CollectHelper.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/production/crops/CropEx.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/transactions/Transactions.h"

namespace Tessel {
namespace {

// Used as the price when CropEx::SeedPrice gives no value.
constexpr int kPriceOfUnknownSeed = 999;

}  // namespace

void TransactionGainPlant::_initCondition() {
  if (!_mp) return;

  // The field's current recipe is read here and again in _initUnit, so the field must keep it
  // until the units are built. Only the first product counts.
  const Ref<SuperItem> product = _mp->CurRecipe()->GetProduct(0);
  MapItemHelper::ConditionUpdateMapItem(this, _mp);
  ItemHelper::ConditionAddItem(this, product->ID(), product->Cnt(), /*curValue=*/false);
}

void TransactionGainPlant::_initUnit() {
  if (!_mp) return;

  const Ref<SuperItem> product = _mp->CurRecipe()->GetProduct(0);
  MapItemHelper::TransactionAddMapItem(this, _mp, /*isDel=*/false);
  // The product flies up from the top of the plant, a map position that has to be converted for
  // the UI.
  ItemHelper::TransactionAddItem(this, product->ID(), product->Cnt(), "cropGain", /*fly=*/true, ItemFlyType::Up,
                                 /*setFlyPos=*/true, MapUtils::MapWorldPos2UIWorldPos(_mp->TopPos()));
}

void TransactionSeedPlant::Init(Ref<MapItemPlant> mp, Ref<RecipePlus> rp) {
  _mp = std::move(mp);
  _rp = std::move(rp);
}

void TransactionSeedPlant::_initCondition() {
  MapItemHelper::ConditionUpdateMapItem(this, _mp);
  // Without a recipe only the field is saved, and no gold is checked or taken.
  if (!_rp) return;

  // Sowing is paid in gold, not in seeds from the bag. A price of 20 is checked as -20 here and
  // taken as 20 in _initUnit.
  ItemHelper::ConditionAddItem(this, kGoldId, -Price(), /*curValue=*/false);
  ItemHelper::ConditionTable(this, _rp->ID(), _rp->GetProduct(0)->NameID());
}

void TransactionSeedPlant::_initUnit() {
  MapItemHelper::TransactionAddMapItem(this, _mp, /*isDel=*/false);
  // The source text names the recipe's material, so material 5 gives "seed;5".
  if (_rp) ItemHelper::TransactionSubItem(this, kGoldId, Price(), Format("seed;{0}", _rp->MaterialID()));
}

// Reads the recipe without a test, so callers must make sure that _rp is set, as both do.
int TransactionSeedPlant::Price() const {
  return CropEx::SeedPrice(*_rp).value_or(kPriceOfUnknownSeed);
}

void TransactionPlantSpeedUp::Init(Ref<MapItemPlant> plant, int costID, int costNum) {
  _plant = std::move(plant);
  _costID = costID;
  _costNum = costNum;
}

void TransactionPlantSpeedUp::_initCondition() {
  MapItemHelper::ConditionUpdateMapItem(this, _plant);
  ItemHelper::ConditionAddItem(this, _costID, -_costNum, /*curValue=*/false);
}

void TransactionPlantSpeedUp::_initUnit() {
  MapItemHelper::TransactionAddMapItem(this, _plant, /*isDel=*/false);
  // The source text ends in the plant's id: plant 12 gives "plantspeed;12".
  ItemHelper::TransactionSubItem(this, _costID, _costNum, Format("plantspeed;{0}", _plant->ID()));
}

void CollectHelper::GainPlant(const Ref<MapItemPlant>& mp) {
  SendTransaction<TransactionGainPlant>(mp);
}

void CollectHelper::Seed(const Ref<MapItemPlant>& mp, const Ref<RecipePlus>& rp) {
  SendTransaction<TransactionSeedPlant>(mp, rp);
}

void MapItemHelper::PlantSpeedUp(const Ref<MapItemPlant>& plant, int costID, int costNum) {
  SendTransaction<TransactionPlantSpeedUp>(plant, costID, costNum);
}

}  // namespace Tessel
