/*
 * Shows one online reward as a card with one of three faces, chosen by the status that the module
 * gives for its grade. Pressing the claimable face asks the module to draw.
 */
#include "game/events/online/OnlineAwardItemLogic.h"

#include "engine/ui/Image.h"
#include "game/events/online/OnlineAwardModule.h"
#include "game/events/welfare/WelfareEx.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

constexpr int kMinutesText = 1181;
constexpr int kAtOnceText = 1185;

const ItemRegistration<OnlineAwardItemLogic> kRegistration(UIItem::OnlineAwardItem);

}  // namespace

void OnlineAwardItemLogic::OnInit() {
  // Comes first, because the next line searches below _signable, which is not bound here.
  WelfareCardLogic::OnInit();
  Bind(_signableBg, _signable, "SignableBg");
  BindButton("Signable/SignableBg", [] { GameManager::GetOnlineAwardModule().DrawAward(); });
}

void OnlineAwardItemLogic::RefreshUI(const OnlineItemInfo& info) {
  // Once less than 1 is left the title is a fixed text; before that it names the total time for
  // the grade, not the time left.
  const std::string title = info.lefttime < 1 ? Localization::Get(kAtOnceText)
                                              : Localization::Get(kMinutesText, WelfareEx::CountTotalTime(info.grade));
  const OnlineAwardStatus status = GameManager::GetOnlineAwardModule().GetAwardStatus(info.grade);
  if (status == OnlineAwardStatus::CanDraw) {
    GameManager::SetUISprite("UI/Online_Rewards/onlinerewards_kelingqu", _signableBg.Get());
    ShowFace(_signable, title, info);
  } else {
    ShowFace(status == OnlineAwardStatus::Drawed ? _signed : _unsigned, title, info);
  }
}

}  // namespace Tessel
