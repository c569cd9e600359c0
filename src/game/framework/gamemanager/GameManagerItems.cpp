/*
 * Credits, spends and counts items of several kinds through a single id. Resolve does the shared
 * groundwork: it picks a bag, swaps a use item for its outcome and sorts the result into money,
 * bag item, buff or none, and the adding, spending and counting methods branch on that kind.
 * Balances sit in RoleModule, bag contents in BagModule and buffs in BuffModule. A gain, or a bag
 * item that was spent, is then published through fields of UIDataModule followed by a broadcast.
 * Names and icons are looked up separately, from a small currency table first and the Item rows
 * second.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/rewards/ShowItemDetailTask.h"
#include "game/inventory/bag/BagModule.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/buffs/BuffModule.h"
#include "game/inventory/items/ItemDetail.h"
#include "game/inventory/role/RoleModule.h"
#include "game/resources/icons/IconEx.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/Market.h"
#include "game/staticdata/rows/UseItem.h"

namespace Tessel {
namespace {

// The Item type that is presented in a panel of its own when it is gained.
constexpr int kImportantItemType = 6;

// nameText is a key for Localization and iconId one for IconEx, so these ids can be shown without
// an Item row.
struct Currency {
  int id;
  int nameText;
  int iconId;
};

constexpr Currency kCurrencies[] = {
    {.id = kDiamondId, .nameText = 1001, .iconId = 200219},
    {.id = kGoldId, .nameText = 1002, .iconId = 200202},
    {.id = kExpId, .nameText = 1003, .iconId = 200155},
    {.id = kPhyId, .nameText = 1294, .iconId = 200193},
};

// The pointer refers to the constant table and stays valid. A null result tells the name and icon
// lookups to fall back to the Item row.
const Currency* FindCurrency(int id) {
  for (const Currency& currency : kCurrencies) {
    if (currency.id == id) return &currency;
  }
  return nullptr;
}

// Placed objects and bombs are held in bags although they have no Item row.
BagType BagWithoutRow(int id) {
  // The Market row is tried first, so an id that is also a bomb still goes to MarketStorage.
  if (StaticDataFactory::findMarket(id)) return BagType::MarketStorage;
  return BombEx::IsBomb(id) ? BagType::Dynamitebox : BagType::None;
}

// The order of the tests matters. Money comes first, so that a use item that pays out money is
// credited to a balance although its own row puts it in a bag. The buff test comes last because it
// has no upper bound and would also claim bag items with high ids.
ItemType KindOf(int id, bool isHeldInBag) {
  if (GameManager::IsMoney(id)) return ItemType::Money;
  if (isHeldInBag) return ItemType::BagItem;
  return id >= ModuleConst::BuffStartID ? ItemType::Buff : ItemType::None;
}

ItemDetail Resolve(int id, int cnt) {
  const Ref<Item> row = StaticDataFactory::findItem(id);
  ItemDetail item;
  item.id = id;
  item.cnt = cnt;
  item.bagType = row ? static_cast<BagType>(row->getBagType()) : BagWithoutRow(id);

  // A use item stands for a number of another item. If its UseItem row names outcome 2 with a
  // count of 50, then 3 of it resolve to id 2 and count 150. Without such a row, id and count stay
  // as requested. The bag type remains UseItem in both cases.
  if (item.bagType == BagType::UseItem) {
    if (const Ref<UseItem> use = StaticDataFactory::findUseItem(id)) {
      item.id = use->getOutcomeId();
      item.cnt *= use->getCnt();
    }
  }
  item.itemType = KindOf(item.id, row || item.bagType != BagType::None);
  return item;
}

// Covers the same four ids as kCurrencies; another id reads as 0.
int BalanceOf(int moneyId) {
  const RoleModule& role = GameManager::GetRoleModule();
  switch (moneyId) {
    case kDiamondId: return role.Diamond();
    case kGoldId: return role.Gold();
    case kExpId: return role.Exp();
    case kPhyId: return role.Phy();
    default: return 0;
  }
}

// Advanced offers count gained and spent diamonds alike.
void ReportMoneyChange(const ItemDetail& money) {
  if (money.id != kDiamondId) return;

  // The balance is read here, so the call must come after RoleModule has booked the change;
  // earlier, the check point would get the old amount.
  DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::CurrentDiamond, BalanceOf(kDiamondId));
  DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::DiamondConsume, money.cnt);
}

// The broadcast carries no arguments. The four fields are its payload and have to be filled before
// it goes out.
void AnnounceItemChange(int id, int cnt, const std::string& source, bool isGain) {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.UpdateItemID = id;
  uiData.UpdateItemCnt = cnt;
  uiData.UpdateItemSource = source;
  uiData.IsGainItem = isGain;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_UPDATE_ITEM_WITH_USEITEM);
}

void Gain(const ItemDetail& item, const std::string& source, bool showAnim) {
  switch (item.itemType) {
    case ItemType::Buff: GameManager::AddBuff(item.id, /*noPop=*/false); break;
    case ItemType::BagItem:
      GameManager::GetBagModule().GainItem(item.bagType, item.id, item.cnt);
      // The row is looked up by the resolved id. Bombs and market objects without an Item row are
      // put in their bag and skip the panel.
      if (const Ref<Item> row = StaticDataFactory::findItem(item.id); row && row->getType() == kImportantItemType) {
        TesselGame::TaskManager().AddDataTask(MakeRef<ShowItemDetailTask>(item.id));
      }
      break;
    case ItemType::Money:
      GameManager::GetRoleModule().AddMoney(item.id, item.cnt, source, showAnim);
      ReportMoneyChange(item);
      break;
    case ItemType::None: break;
  }
}

// The count matters to the drop animation alone; the other two take just the id.
void Fly(int id, int cnt, ItemFlyType flyType) {
  switch (flyType) {
    case ItemFlyType::Drop: return GameManager::ShowDropFlyItem(id, cnt);
    case ItemFlyType::Normal: return GameManager::ShowNormalFlyItem(id);
    case ItemFlyType::Up: return GameManager::ShowUpFlyItem(id);
  }
}

}  // namespace

bool GameManager::IsMoney(int id) {
  return id >= kDiamondId && id < static_cast<int>(MoneyType::MONEY_MAX);
}

// Resolve builds a plain value, which is copied into an object obtained from ItemDetail::Get for
// callers that need a Ref.
Ref<ItemDetail> GameManager::GetItemDetail(int id, int cnt) {
  Ref<ItemDetail> detail = ItemDetail::Get();
  *detail = Resolve(id, cnt);
  return detail;
}

// The count of 1 is a filler, as only the resolved id, bag and kind are used. For a use item that
// pays out gold, the answer is therefore the gold balance. Buffs and unknown ids count as 0.
int GameManager::GetItemCnt(int id) {
  const ItemDetail item = Resolve(id, 1);
  if (item.itemType == ItemType::BagItem) return GetBagModule().GetItemCnt(item.bagType, item.id);
  return item.itemType == ItemType::Money ? BalanceOf(item.id) : 0;
}

// The animation and the announcement name the requested id, not the outcome of a use item.
void GameManager::AddItem(int id, int cnt, const std::string& source, bool showAnim, ItemFlyType animType) {
  // A zero or negative count leaves without a gain, log entry, animation or announcement.
  if (cnt < 1) return;

  const ItemDetail item = Resolve(id, cnt);
  Gain(item, source, showAnim);
  if (item.bagType == BagType::Dynamitebox) TraceLog(BIEvent::kTntincrease, "tntobtain_type", source, "tnt_num", cnt);
  if (showAnim) Fly(id, cnt, animType);
  AnnounceItemChange(id, cnt, source, /*isGain=*/true);
}

bool GameManager::UseItem(int id, int cnt, const std::string& source, int /*productid*/) {
  const ItemDetail item = Resolve(id, cnt);
  if (item.itemType == ItemType::Money) {
    // Money is charged at the resolved count, while the requested id goes along as the last
    // argument. This branch returns without the item announcement that bag items get.
    const bool paid = GetRoleModule().SubMoney(item.id, item.cnt, source, id);
    if (paid) ReportMoneyChange(item);
    return paid;
  }
  // Buffs and unresolved ids can't be spent.
  if (item.itemType != ItemType::BagItem) return false;

  const bool spent = GetBagModule().ExpendItem(item.bagType, item.id, item.cnt);
  if (spent) AnnounceItemChange(id, cnt, source, /*isGain=*/false);
  if (item.bagType == BagType::Dynamitebox) TraceLog(BIEvent::kTntreduce);
  return spent;
}

void GameManager::AddBuff(int id, bool noPop) {
  GetBuffModule().AddBuff(id, noPop);
}

void GameManager::AddDurability(int value) {
  GetRoleModule().AddDurability(value);
}

void GameManager::SubDurability(int value) {
  GetRoleModule().SubDurability(value);
}

float GameManager::GetPhyPer() {
  return GetBuffModule().GetPhyPer();
}

// Buffs that save all the strength make every resource free.
int GameManager::GetCanCleanDur(int phy) {
  // With 10 strength and a factor of 0.8, 10 / 0.8 = 12.5 is rounded down to 12. The test for a
  // positive factor also keeps the division away from zero.
  const float phyPer = GetPhyPer();
  return phyPer > 0 ? FloorToInt(static_cast<float>(phy) / phyPer) : std::numeric_limits<int>::max();
}

std::string GameManager::GetMoneyName(int moneyType) {
  if (const Currency* currency = FindCurrency(moneyType)) return Localization::Get(currency->nameText);

  const Ref<Item> row = StaticDataFactory::findItem(moneyType);
  return row ? Localization::Get(row->getName()) : "";
}

std::string GameManager::GetMoneyIconStr(int moneyType) {
  if (const Currency* currency = FindCurrency(moneyType)) return IconEx::GetIconPathByIconId(currency->iconId);

  const Ref<Item> row = StaticDataFactory::findItem(moneyType);
  return row ? IconEx::GetIconPathByIconId(row->getIconPic()) : "";
}

void GameManager::SetMoneyIcon(int moneyType, Image* img, bool nativeSize) {
  SetUISprite(GetMoneyIconStr(moneyType), img, nativeSize);
}

}  // namespace Tessel
