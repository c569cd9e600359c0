/*
 * Draws one set of collectibles as a list row and carries out its exchange for rewards.
 * `RefreshUI` stores the set and redraws the name, the materials, the rewards and the button; it
 * must have run before a click, since the click handler works on the stored set. Each material is
 * drawn by a small item of its own, which is kept and reused when the row is given another set.
 */
#include "game/events/collections/CollectionsItemLogic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/events/collections/CollectionsModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/role/RoleModule.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/GreenButton.h"

namespace Tessel {
namespace {

const ItemRegistration<CollectionsItemLogic> kSetRegistration(UIItem::CollectionsItem);
const ItemRegistration<CollectionsMaterialItemLogic> kMaterialRegistration(UIItem::CollectionsMaterialItem);

constexpr float kMissingAlpha = 0.4f;
constexpr char kPlainNameBack[] = "UI/collections/collections_top";
constexpr char kCountedNameBack[] = "UI/collections/collections_top2";

}  // namespace

void CollectionsMaterialItemLogic::OnInit() {
  Bind(_icon, "Icon");
  Bind(_cntBackImg, "CntBackImg");
  Bind(_cntTxt, "CntBackImg/CntTxt");
  Bind(_lightImg, "LightImg");
}

void CollectionsMaterialItemLogic::RefreshUI(const RecipePlus& set, const SuperItem& material) {
  const int owned = material.CurCnt();
  GameManager::SetUISprite(material.Icon(), _icon.Get());
  // An unowned collectible is dimmed and its count badge hidden, so a zero is not seen.
  UIEx::SetAlpha(*_icon, owned > 0 ? 1 : kMissingAlpha);
  // The light depends on the whole set, not on this collectible: it comes on for all materials
  // together once the set can be exchanged.
  _lightImg->SetActive(set.OK());
  _cntBackImg->SetActive(owned > 0);
  _cntTxt->SetText(ToText(owned));
}

void CollectionsItemLogic::OnInit() {
  Bind(_itemGrid, "ItemGrid");
  Bind(_rewardRoot, "RewardRoot");
  // The node names count from 1 while the array counts from 0, so `_rewards[0]` belongs to
  // "RewardIcon1".
  for (int i = 0; i < Count(_rewards); ++i) {
    Bind(_rewards[i].icon, Format("RewardIcon{0}", i + 1));
    Bind(_rewards[i].count, Format("RewardCntTxt{0}", i + 1));
  }
  Bind(_nameBack, "NameBack");
  Bind(_nameTxt, "NameTxt");
  Bind(_exchangeCntTxt, "ExchangeCntTxt");
  _exchangeBtn = BindButton("ExchangeBtn", {this, &CollectionsItemLogic::OnExchangeClick});
}

void CollectionsItemLogic::RefreshUI(Ref<RecipePlus> set) {
  _set = std::move(set);

  // Below 1 the number is left empty and the plain name plate is used; at 3 the row shows "3" on
  // the plate made for a count.
  const int times = _set->MinCnt();
  _nameTxt->SetText(_set->Name());
  _exchangeCntTxt->SetText(times < 1 ? std::string() : ToText(times));
  GameManager::SetUISprite(times < 1 ? kPlainNameBack : kCountedNameBack, _nameBack.Get());
  RefreshMaterials();
  RefreshRewards();
  SetGreenButtonEnabled(*_exchangeBtn, _set->OK());
}

void CollectionsItemLogic::RefreshMaterials() {
  // Items are added when the set needs more, but not removed. A row that showed six materials and
  // now gets a set of four keeps six items and hides the last two, which relies on `GetMaterial`
  // giving an empty reference past the end.
  while (_materials.size() < _set->AllMaterial().size()) {
    _materials.push_back(
        UICollection::GetIns().GetItem<CollectionsMaterialItemLogic>(UIItem::CollectionsMaterialItem, _itemGrid));
  }
  for (int i = 0; i < Count(_materials); ++i) {
    const Ref<SuperItem> material = _set->GetMaterial(i);
    _materials[i]->SetActive(static_cast<bool>(material));
    if (material) _materials[i]->RefreshUI(*_set, *material);
  }
}

void CollectionsItemLogic::RefreshRewards() {
  // Goes by the number of views, not of products: a set with one product hides the second view,
  // and a third product would not be drawn.
  for (int i = 0; i < Count(_rewards); ++i) {
    const Ref<SuperItem> product = _set->GetProduct(i);
    UIEx::SetActiveEx(_rewards[i].icon, static_cast<bool>(product));
    UIEx::SetActiveEx(_rewards[i].count, static_cast<bool>(product));
    if (!product) continue;

    GameManager::SetUISprite(product->Icon(), _rewards[i].icon.Get());
    _rewards[i].count->SetText(ToText(product->Cnt()));
  }
  // Rebuilt after the loop, when it is settled which views are visible and how wide their numbers
  // are.
  Layout::RebuildNow(*_rewardRoot);
}

void CollectionsItemLogic::OnExchangeClick() {
  // Checked again at the click, because the button shows the state of the last refresh and the
  // player's items may have changed since.
  if (!_set->OK()) return;

  RoleModule& role = GameManager::GetRoleModule();
  role.SetExchangeCnt(role.ExchangeCnt() + 1);
  CommonHelper::CollectionHouseExchange(_set->AllMaterial(), _set->AllProduct(), _set->ID());

  for (int i = 0; i < Count(_rewards); ++i) {
    if (const Ref<SuperItem> product = _set->GetProduct(i)) {
      // The start position has to be set before the flight is started, so that the item leaves
      // from its reward icon in this row.
      product->SetFlyStartPos(_rewards[i].icon->GetNode().Position());
      GameManager::ShowNormalFlyItem(product->ID());
    }
  }

  // A notice for this set may still be waiting in the queue; it is dropped, since the player has
  // just made the exchange it would suggest.
  GameManager::GetCollectionsModule().RemoveHint(*_set);
  // Stored before the broadcast, so that a listener can read which set was exchanged.
  GameManager::GetUIDataModule().ReceiveCollections = _set->ID();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_GET_SHOUCANG_REWARD);
  BI::Instance().TraceEvent(BIEvent::kSetxchange, BI::MapInfo({{BIKey::kSetId, _set->ID()}}));
}

}  // namespace Tessel
