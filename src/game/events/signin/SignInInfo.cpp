/*
 * Fills the sign-in's texts and its list of days from the static data.
 */
#include "game/events/signin/SignInInfo.h"

#include "game/events/signin/SignInUtils.h"
#include "game/events/welfare/WelfareEx.h"

namespace Tessel {

SignInInfoItem::SignInInfoItem(const WelfareActivities& row) : WelfareReward(row), day(row.getDay()) {}

void SignInInfo::Init() {
  title = SignInUtils::GetGameTxt(SignInConst::TITLE_ID);
  // The text marks a line break with the two characters backslash and n.
  des = Replace(SignInUtils::GetGameTxt(SignInConst::DES_ID), "\\n", "\n");
  btnDes = SignInUtils::GetGameTxt(SignInConst::BTN_DES_ID);

  // Init runs again on Dispose; without this each day would be listed twice.
  itemList.clear();
  for (const Ref<WelfareActivities>& row : WelfareEx::GetListByType(ActivistsFunType::Sign))
    itemList.emplace_back(*row);
}

}  // namespace Tessel
