/*
 * Works out, for one entry of kind, id and count, how much of it the player has, what the missing
 * part costs and why it cannot be bought, and then grants or takes it. The price and purchase
 * checks rest on ItemRow, which finds a row for the Item kind only. LocalGet and the transaction
 * methods first turn the entry into plain items, then hand each one to GameManager or to
 * ItemHelper. A random drop is kept between the calls for one transaction, the only state here
 * beyond the entry itself.
 */
#include "game/inventory/items/SuperItem.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/inventory/gathering/DropResult.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/transactions/TransactionBase.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kPriceWithoutRow = 9999;

// By the Item types 1 to 3.
constexpr int kSpecialItemHints[] = {1193, 1191, 1189};
constexpr int kNoBuildingHint = 1190;
constexpr int kRecipeLockedHint = 1313;
constexpr int kNoSourceHint = 20006;

}  // namespace

// The first number is cast straight to the kind, so {1, 205, 3} is three of item 205. Saves store
// the same number, which makes the order of the MissionRewardType enumerators part of both
// formats.
SuperItem::SuperItem(const std::vector<int>& dataArr)
    : SuperItem(static_cast<MissionRewardType>(ElementOr(dataArr, 0)), ElementOr(dataArr, 1), ElementOr(dataArr, 2)) {}

void SuperItem::ExportToJson(JsonExporter& exporter) const {
  exporter.BeginObject();
  exporter.ExportPrty("t", static_cast<int>(_type));
  exporter.ExportPrty("i", _id);
  exporter.ExportPrty("c", _cnt);
  exporter.EndObject();
}

void SuperItem::ImportFromJson(const JsonNode* jsonsrc) {
  if (!jsonsrc) return;

  _type = static_cast<MissionRewardType>(jsonsrc->GetAttributeInt("t"));
  _id = jsonsrc->GetAttributeInt("i");
  _cnt = jsonsrc->GetAttributeInt("c");
}

bool SuperItem::IsCounted() const {
  return _type == MissionRewardType::Item || _type == MissionRewardType::Money || _type == MissionRewardType::Feeder;
}

Ref<Item> SuperItem::ItemRow() const {
  return _type == MissionRewardType::Item ? StaticDataFactory::findItem(_id) : nullptr;
}

// Kinds that are not counted own 0, so OK() fails for them as soon as their count is above 0.
int SuperItem::CurCnt() const {
  return IsCounted() ? GameManager::GetItemCnt(_id) : 0;
}

int SuperItem::DiamondPrice() const {
  const Ref<Item> row = ItemRow();
  return row ? row->getDiamondPrice() : 1;
}

// An item that is both produced and exchanged must pass both scene checks, and one that is neither
// passes on its price alone.
bool SuperItem::CanBuy() const {
  const Ref<Item> row = ItemRow();
  if (!row || OK() || row->getDiamondPrice() < 1) return false;

  const SceneModule& scenes = GameManager::GetSceneModule();
  if (ItemEx::IsProduce(_id) && !scenes.CanItemProduce(_id)) return false;
  return !ItemEx::IsExchange(_id) || scenes.CanItemExchange(_id);
}

// Single precision is part of the price: 3000 thousandths cost 4 diamonds.
int SuperItem::LackNeedDiamond() const {
  if (_type != MissionRewardType::Item || OK()) return 0;
  if (!ItemRow()) return kPriceWithoutRow;

  // With a price of 250, 10 needed and 4 owned, 250 * 6 = 1500 thousandths round up to 2 diamonds.
  // The float 0.001f lies slightly above a thousandth, which is what lifts an exact 3000 to 4;
  // integer arithmetic would charge 3.
  return CeilToInt(static_cast<float>(DiamondPrice() * (_cnt - CurCnt())) * 0.001f);
}

int SuperItem::HintID() const {
  const Ref<Item> row = StaticDataFactory::findItem(_id);
  if (!row || OK() || CanBuy()) return 0;

  // Type 1 reads index 0, hence 1193. Type 0 would read index -1 and type 4 index 3, so both go on
  // to the checks by source.
  if (IsIndexOf(kSpecialItemHints, row->getType() - 1)) return kSpecialItemHints[row->getType() - 1];
  if (!ItemEx::IsProduce(_id)) return ItemEx::IsExchange(_id) ? kNoBuildingHint : kNoSourceHint;
  return GameManager::GetSceneModule().ItemCannotProduceByLevel(_id) ? kRecipeLockedHint : kNoBuildingHint;
}

bool SuperItem::IsMissionItem() const {
  return IsSperialItem() && ItemEx::IsMissionItem(_id);
}

// CanBuy is also false once the player has enough, so an item with a nonzero type counts here even
// when nothing is missing.
bool SuperItem::IsSperialItem() const {
  const Ref<Item> row = ItemRow();
  return row && row->getType() != 0 && !CanBuy();
}

std::vector<DropItem> SuperItem::Contents() const {
  if (IsCounted()) return {{_id, _cnt}};
  if (_type != MissionRewardType::ResourceDrop) return {};

  const Ref<MapResource> row = StaticDataFactory::findMapResource(_id);
  return row ? DropResult::Roll(row->getDrop()) : std::vector<DropItem>();
}

// Remembers the roll for the latest transaction only. Add an entry's conditions and units to one
// transaction before using it in another, because going back to the first rolls again and the two
// halves would no longer match.
std::vector<DropItem> SuperItem::ContentsFor(const TransactionBase* transaction) const {
  if (_type != MissionRewardType::ResourceDrop) return Contents();

  if (_rolledFor != transaction) {
    _rolledFor = transaction;
    _roll = Contents();
  }
  return _roll;
}

// Rolls a drop afresh on each call, so the result need not match a transaction built from the same
// entry.
void SuperItem::LocalGet(const std::string& source, bool fly, ItemFlyType flyType) const {
  for (const DropItem& item : Contents()) GameManager::AddItem(item.ItemId(), item.Count(), source, fly, flyType);
}

void SuperItem::LocalUse(const std::string& source) const {
  if (IsCounted()) GameManager::UseItem(_id, _cnt, source);
}

void SuperItem::FullLackItem(const std::string& source, bool fly) const {
  if (_type == MissionRewardType::Item) GameManager::AddItem(_id, _cnt - CurCnt(), source, fly, ItemFlyType::Normal);
}

// Passes curValue as false, so call this before the same items are added locally.
void SuperItem::ConditionAddItem(TransactionBase* transaction) const {
  for (const DropItem& item : ContentsFor(transaction)) {
    ItemHelper::ConditionAddItem(transaction, item.ItemId(), item.Count(), /*curValue=*/false);
  }
}

void SuperItem::TransactionAddItem(TransactionBase* transaction, const std::string& source, bool fly,
                                   ItemFlyType flyType, bool setFlyPos, Vec3 pos) const {
  for (const DropItem& item : ContentsFor(transaction)) {
    ItemHelper::TransactionAddItem(transaction, item.ItemId(), item.Count(), source, fly, flyType, setFlyPos, pos);
  }
}

}  // namespace Tessel
