/*
 * Shows a pass as an icon and opens its panel on a click. RefreshUI stores the pass and draws it
 * from its static row; the click hands the stored pass to UIDataModule, where the panel can find
 * it.
 */
#include "game/events/passport/PassportIconLogic.h"

#include "engine/ui/Image.h"
#include "game/events/passport/PassportInfo.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/hud/UIDataModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/PassportOpen.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<PassportIconLogic> kRegistration(UIItem::PassportIcon);

}  // namespace

void PassportIconLogic::OnInit() {
  Bind(_iconImg, "PassportBtn");
  BindButton("PassportBtn", {this, &PassportIconLogic::OnBtnClick});
}

void PassportIconLogic::RefreshUI(const Ref<PassportInfo>& passport) {
  if (!passport) return;

  // Stored before the row is looked up, so a click works with the latest pass even if the picture
  // cannot be set.
  _info = passport;
  const Ref<PassportOpen> row = StaticDataFactory::findPassportOpen(passport->DataId());
  if (!row) return;

  GameManager::SetUISprite(row->getPic(), _iconImg.Get());
  // The picture stays hidden while the unlock animation is still to be shown, but the item itself
  // remains active.
  UIEx::SetActiveEx(_iconImg, !passport->IsShowUnlockAnim);
  // The HUD shows every active pass again whenever it rebuilds its menu.
  if (passport->Status() == PassportStatus::Finished) SetActive(false);
}

Vec3 PassportIconLogic::WorldPos() const {
  return _iconImg->GetNode().Position();
}

void PassportIconLogic::OnBtnClick() {
  if (!_info) return Debug::LogError("Passport数据为空");
  if (StaticDataConst::PassportOff) return GameManager::ShowFunCloseBox();

  UIDataModule& data = GameManager::GetUIDataModule();
  // Both are set before the panel opens, so that it finds the clicked pass from the start.
  data.CurPassportID = _info->DataId();
  data.ClickPassportInfo = _info;
  UICollection::GetIns().OpenUI(UIPanel::Passport, /*anim=*/true);
}

}  // namespace Tessel
