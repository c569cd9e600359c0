/*
 * Shows one award of a pass and passes taps on. The panel gives RefreshUI an award object that it
 * shares with the pass, and the card keeps it so that its button can act on the award's current
 * status. A tap either asks for the purchase through onNeedsPurchase or has the passport module
 * draw the award.
 */
#include "game/events/passport/PassportItemLogic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/events/passport/PassportInfo.h"
#include "game/events/passport/PassportModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Passport.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

constexpr int kDrawText = 1059;
constexpr int kDrawnText = 1348;
// Position of the amount within a reward column.
constexpr int kRewardCountAt = 2;
constexpr Color kReadyRim = Color::FromBytes(48, 135, 0);
constexpr Color kGreyRim = Color::FromBytes(94, 94, 94);

const ItemRegistration<PassportItemLogic> kRegistration(UIItem::PassportItem);

}  // namespace

void PassportItemLogic::OnInit() {
  Bind(_iconImg, "IconImg");
  Bind(_itemDesc, "ItemDescTxt");
  Bind(_item2, "Item2");
  Bind(_item1Cnt, "Item1CntTxt");
  Bind(_item2Cnt, "Item2CntTxt");
  Bind(_drawImg, "DrawBtn");
  Bind(_drawTxt, "DrawTxt");
  _drawBtn = BindButton("DrawBtn", {this, &PassportItemLogic::OnClickItem});
}

void PassportItemLogic::RefreshUI(const Ref<AwardItemInfo>& award, bool haveExtra) {
  // Kept first, since RefreshDrawButton reads the status from it. Without a row the card goes on
  // showing what it had.
  _info = award;
  const Ref<Passport> row = StaticDataFactory::findPassport(award->dataId);
  if (!row) return;

  GameManager::SetUISprite(IconEx::GetIconPathByIconId(row->getIcon()), _iconImg.Get());
  _itemDesc->SetText(Localization::Get(row->getTxt()));
  _item1Cnt->SetText(ToText(row->getReward1(kRewardCountAt)));
  _item2Cnt->SetText(ToText(row->getReward2(kRewardCountAt)));
  _item2->SetActive(haveExtra);
  RefreshDrawButton();
}

void PassportItemLogic::RefreshDrawButton() {
  const bool canDraw = _info->status == PassportAwardStatus::CanDraw;
  _drawTxt->SetText(Localization::Get(_info->status == PassportAwardStatus::Drawed ? kDrawnText : kDrawText));
  // Before the purchase the button is grey but still takes taps, so that one can bring up the hint
  // to buy. In WaitDraw and Drawed it is grey and takes none.
  _drawBtn->SetInteractable(canDraw || _info->status == PassportAwardStatus::WaitPurchase);
  UIEx::SetGray(*_drawImg, !canDraw);
  // The text's node can carry several shadows, and they all take the same colour.
  for (const Handle<Shadow>& rim : _drawTxt->GetNode().GetComponents<Shadow>()) {
    rim->SetEffectColor(canDraw ? kReadyRim : kGreyRim);
  }
}

void PassportItemLogic::OnClickItem() {
  if (_info->status == PassportAwardStatus::WaitPurchase) return onNeedsPurchase();
  GameManager::GetPassportModule().DrawAward(_info->dataId);
}

}  // namespace Tessel
