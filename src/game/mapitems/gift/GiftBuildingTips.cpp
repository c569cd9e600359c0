/*
 * Fills the two tips over a gift building: the bubble with the waiting gift, whose icon gathers
 * it, and the card with the gift being made. RefreshUI receives the building as a binder and keeps
 * it in _mg, from which taps and updates later work, so it has to run before a tap can do
 * anything. The card also renews its time label from OnUpdate.
 */
#include "game/mapitems/gift/GiftBuildingTips.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/gift/MapItemGiftBuilding.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/UIIds.h"
#include "game/world/tips/ISceneTipBinder.h"

namespace Tessel {
namespace {

const ItemRegistration<GiftBuildingProductItemLogic> kProduct(UIItem::GiftBuildingProduct);
const ItemRegistration<GiftBuildingDetailItemLogic> kDetail(UIItem::GiftBuildingDetail);

// Both cards are equally wide; the tall one has 41.86 more height, for the row with the gifts
// left.
const Vec2 kShortCard(448, 184.49f);
const Vec2 kTallCard(448, 226.35f);

}  // namespace

Handle<Node> GiftBuildingTip::TipAnimTran() const {
  return &_backImg->GetNode();
}

void GiftBuildingProductItemLogic::OnInit() {
  Bind(_backImg, "BackImg");
  Bind(_icon, "Icon");
  BindButton("Icon", {this, &GiftBuildingProductItemLogic::OnGatherClick});
}

void GiftBuildingProductItemLogic::RefreshUI(ISceneTipBinder& binder) {
  _mg = dynamic_cast<MapItemGiftBuilding*>(&binder);
  if (const Ref<SuperItem> gift = _mg->Gift()) GameManager::SetUISprite(gift->Icon(), _icon.Get());
}

Vec3 GiftBuildingProductItemLogic::FlyStartPos() const {
  return _icon->GetNode().Position();
}

void GiftBuildingProductItemLogic::OnGatherClick() {
  // The Ref is held until Gather returns, as gathering the last gift marks the building invalid.
  if (const Ref<MapItemGiftBuilding> building = _mg) building->Gather();
}

void GiftBuildingDetailItemLogic::OnInit() {
  Bind(_backImg, "BackImg");
  Bind(_icon, "IconImg");
  Bind(_nameLbl, "NameLbl");
  Bind(_cntLbl, "CntLbl");
  Bind(_timeLbl, "TimeLbl");
  Bind(_leftLbl, "LeftLbl");
  Bind(_leftCaption, "Label");
}

void GiftBuildingDetailItemLogic::RefreshUI(ISceneTipBinder& binder) {
  _mg = dynamic_cast<MapItemGiftBuilding*>(&binder);

  const bool wearsOut = !_mg->IsForeverProduce();
  _leftLbl->GetNode().SetActive(wearsOut);
  _leftCaption->SetActive(wearsOut);
  _backImg->SetSizeDelta(wearsOut ? kTallCard : kShortCard);
  // With a durability of 5 and 2 left the row reads 2/5. The gift being made is included, as the
  // count drops when it is finished.
  if (wearsOut) _leftLbl->SetText(Format("{0}/{1}", _mg->Durability(), _mg->MapBuildingData()->getDurability()));

  if (const Ref<SuperItem> gift = _mg->Gift()) {
    GameManager::SetUISprite(gift->Icon(), _icon.Get());
    _cntLbl->SetText("+" + ToText(gift->Cnt()));
    _nameLbl->SetText(gift->Name());
  }
  RefreshTime();
}

// The countdown starts at 0, so the first update writes the time at once; later ones wait for
// REFRESH_GAP to run down.
void GiftBuildingDetailItemLogic::OnUpdate() {
  _refreshLeft -= VirtualTime::Delta;
  if (_refreshLeft > 0) return;

  RefreshTime();
  _refreshLeft = REFRESH_GAP;
}

void GiftBuildingDetailItemLogic::RefreshTime() {
  // An update may come before RefreshUI has set _mg. Once no time is left, the label keeps its
  // last text.
  if (_mg && _mg->LeftTime() > 0) _timeLbl->SetText(ComUtils::SecondsToString(_mg->LeftTime()));
}

}  // namespace Tessel
