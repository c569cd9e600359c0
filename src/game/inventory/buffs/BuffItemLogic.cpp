/*
 * Draws one buff in the HUD and opens its panel on a tap. The caller hands over the buff with
 * RefreshUI and then calls RefreshTime to keep the text current, since nothing here runs by
 * itself.
 */
#include "game/inventory/buffs/BuffItemLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/buffs/BuffInfo.h"
#include "game/resources/icons/IconManager.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

const ItemRegistration<BuffItemLogic> kRegistration(UIItem::BuffItem);

}  // namespace

void BuffItemLogic::OnInit() {
  Bind(_buffIcon, "PhyIcon");
  Bind(_timeLbl, "TimeTxt");
  BindButton("BackImg", {this, &BuffItemLogic::OnBtnClick});
}

void BuffItemLogic::RefreshUI(const Ref<BuffInfo>& info) {
  // Kept even when it is null or has run out, so a tap passes on what was last set.
  _buffInfo = info;
  if (info && info->Valid()) GameManager::SetMoneyIcon(kPhyId, _buffIcon.Get(), /*nativeSize=*/false);
  RefreshTime();
}

void BuffItemLogic::RefreshTime() {
  if (_buffInfo && _buffInfo->Valid()) _timeLbl->SetText(_buffInfo->LeftTimeText());
}

void BuffItemLogic::UnloadImg() {
  IconManager::GetIns().UnloadImage(_buffIcon.Get());
}

void BuffItemLogic::OnBtnClick() {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.ClickBuffInfo = _buffInfo;
  // Set before opening, as the panel reads it when shown: false gives the time left instead of the
  // button.
  uiData.FirstGetBUFF = false;
  UICollection::GetIns().OpenUI(UIPanel::PhySave, /*anim=*/true);
}

}  // namespace Tessel
