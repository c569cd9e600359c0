/*
 * Fills one row of the exchange list with item icons and the currency they add up to, and later
 * starts that currency's flying icon. RefreshUI must come before ShowGetAnim, which uses the
 * currency id that it stores.
 */
#include "game/events/activity/ActivityItemChangeItemLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/inventory/items/ItemEx.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<ActivityItemChangeItemLogic> kRegistration(UIItem::ActivityItemChangeItem);

}  // namespace

void ActivityItemChangeItemLogic::OnInit() {
  Bind(_icons[0], "Icon1");
  Bind(_icons[1], "Icon2");
  Bind(_moneyIcon, "MoneyIcon");
  Bind(_moneyCnt, "MoneyCnt");
}

bool ActivityItemChangeItemLogic::RefreshUI(const ActivityInfo& activity, int index) {
  _moneyID = activity.GetMoneyIDByIndex(index);
  const std::vector<int> items = activity.GetChangeItemByMoneyID(_moneyID);

  int total = 0;
  // Runs over the icons, not the items. With one item the second icon is hidden and adds nothing
  // to the total.
  for (int i = 0; i < Count(_icons); ++i) {
    UIEx::SetActiveEx(_icons[i], i < Count(items));
    if (i >= Count(items)) continue;

    GameManager::SetUISprite(ItemEx::GetIconStrByID(items[i]), _icons[i].Get());
    total += ActivityInfo::ChangeValueOf(items[i]);
  }

  GameManager::SetUISprite(GameManager::GetMoneyIconStr(_moneyID), _moneyIcon.Get());
  _moneyCnt->SetText(ToText(total));
  return Count(items) > 1;
}

// The start position is set before the flight begins, so that the icon leaves from this row.
void ActivityItemChangeItemLogic::ShowGetAnim() {
  ModuleTool::SetFlyStartPos(_moneyID, _moneyIcon->GetNode().Position());
  GameManager::ShowNormalFlyItem(_moneyID);
}

}  // namespace Tessel
