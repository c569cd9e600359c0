/*
 * Runs three giveaway entries: the online box with its countdown, the survey and the community
 * page visit. ApplyState decides which of them appear, and RefreshOnlineAward redraws the box as
 * its remaining time changes. Surveys go through events: CheckShowSurvey looks for a new one, then
 * broadcasts for the icon and, if needed, for the message box, and the listeners set up in OnShow
 * answer. The page's button shows a diamond count and grants rewards read from the same option,
 * and its click repeats the checks that made it visible.
 */
#include "game/hud/main/HudGifts.h"

#include "engine/device/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/online/OnlineAwardModule.h"
#include "game/events/survey/SurveyModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/role/RoleModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/net/login/PlayerModule.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/SurveyConfig.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UIEx.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr char kClaimableBacking[] = "UI/main/main_button_di3";
constexpr char kWaitingBacking[] = "UI/main/main_button_di4";
constexpr float kLightTurnSeconds = 3.2f;

constexpr int kSurveyTitleText = 1289;
constexpr int kSurveyInvitationText = 1290;
constexpr int kSurveyButtonText = 1291;

// A reward is written as its kind, id and count.
constexpr int kRewardFields = 3;
constexpr int kRewardCountField = 2;
constexpr int kDefaultPageDiamonds = 5;

// Entries are split by commas and their fields by semicolons. "1;2;30,1;2" yields one reward of
// kind 1, id 2 and count 30, because the second entry has two fields. An entry with -1 in it, the
// fallback handed to ParseInt, is left out as well.
std::vector<Ref<SuperItem>> PageRewards() {
  std::vector<Ref<SuperItem>> rewards;
  for (const std::string& entry : Split(Options::GetStrOption(OptionId::OP_FACEBOOKREWARDS), ',')) {
    std::vector<int> numbers;
    for (const std::string& field : Split(entry, ';')) numbers.push_back(ParseInt(field, -1));
    if (Count(numbers) != kRewardFields || Contains(numbers, -1)) continue;
    rewards.push_back(MakeRef<SuperItem>(static_cast<MissionRewardType>(numbers[0]), numbers[1], numbers[2]));
  }
  return rewards;
}

}  // namespace

void HudGifts::OnInit() {
  Bind(_onlineItem, "OnlineItem");
  Bind(_onlineBoxImg, "OnlineBoxImg");
  Bind(_onlineBoxReciveImg, "OnlineBoxReciveImg");
  Bind(_onlineBoxLightImg, "OnlineBoxLightImg");
  Bind(_onlineBackImg, "OnlineBackImg");
  Bind(_onlineTimeTxt, "OnlineItem/TimeTxt");
  Bind(_surveyItem, "SurveyItem");
  Bind(_surveyNumTxt, "SurveyItem/NumTxt");
  Bind(_faceBookItem, "FaceBookItem");
  // This text may be missing from the layout, so RefreshFacebookRewardCnt tests the handle before
  // writing.
  _faceBookNumTxt = FindOptional<Text>("FaceBookItem/NumTxt");
  // Neither picture of the box shows until RefreshOnlineAward has read the time and picked one.
  _onlineBoxImg->SetActive(false);
  _onlineBoxReciveImg->SetActive(false);

  BindGuardedButton("OnlineItem", OnOpenOnlineAward);
  BindButton("SurveyItem", OnShowSurvey);
  BindGuardedButton("FaceBookImg", {this, &HudGifts::OnGo2Facebook});
}

void HudGifts::OnShow() {
  RefreshFacebookRewardCnt();
  Listen({GameEvents::EVENT_REFRESH_SURVEYICON}, {this, &HudGifts::RefreshSurvey});
  Listen({GameEvents::EVENT_SHOW_SURVEYMESSAGEBOX}, ShowSurveyMessageBox);
  // Besides the direct request, a change of mission state or the end of a tutorial step can make a
  // waiting survey due.
  Listen({GameEvents::EVENT_CHECK_SURVEYSTATUS, GameEvents::EVENT_MISSION_STATE_CHANGE, GameEvents::EVENT_NEWHAND_HIDE},
         CheckShowSurvey);
}

void HudGifts::ApplyState(const MainUIStatePara& state) {
  ReSetFaceBookBtn();
  RefreshSurvey();

  const bool showsBox = state.showOnline && !GameManager::GetOnlineAwardModule().HasDrawed() &&
                        GameManager::GetFunctionOpen(FunctionType::Online) && state.showFun && !state.blur;
  _onlineItem->SetActive(showsBox);
  // The box is brought up to date as it appears, since its text and picture may date from an
  // earlier showing.
  if (showsBox) RefreshOnlineAward();
}

void HudGifts::RefreshOnlineAward() {
  const int seconds = GameManager::GetOnlineAwardModule().GetLeftTime();
  // The same second again needs no new text or sprite: of the calls with 61, 61 and 60, the first
  // and the third draw. The field starts empty, which equals no number, so the first call draws
  // too.
  if (std::exchange(_lastLeftTime, seconds) == seconds) {
    if (seconds == 0) ShowBoxAnim();
    return;
  }

  const bool isClaimable = seconds <= 0;
  _onlineTimeTxt->SetText(isClaimable ? "CLAIM" : ComUtils::SecondsToString(seconds));
  GameManager::SetUISprite(isClaimable ? kClaimableBacking : kWaitingBacking, _onlineBackImg.Get());
  if (isClaimable) {
    ShowBoxAnim();
  } else {
    HideBoxAnim();
  }
}

void HudGifts::ShowBoxAnim() {
  // Must be asked before the picture is switched on below. It tells whether the light is already
  // turning, so repeated calls at zero do not start the rotation again.
  if (!_onlineBoxReciveImg->IsActiveSelf())
    UIEx::RotateForever(*_onlineBoxLightImg, kLightTurnSeconds, /*reverse=*/true);
  _onlineBoxReciveImg->SetActive(true);
  _onlineBoxImg->SetActive(false);
}

void HudGifts::HideBoxAnim() {
  // Ends the endless rotation, so that the next ShowBoxAnim can start a single new one.
  Tweens::Kill(*_onlineBoxLightImg);
  _onlineBoxReciveImg->SetActive(false);
  _onlineBoxImg->SetActive(true);
}

// Surveys wait until the opening lessons, which end with the missions, are over.
void HudGifts::RefreshSurvey() {
  SurveyModule& surveys = GameManager::GetSurveyModule();
  const bool isOffered = GameManager::GetUIDataModule().CurMainUIStatePara()->showSurveyBtn &&
                         NewHandManager::CheckNewHandOver(NewHandID::MISSION) && surveys.IsHaveActiveSurvey();
  // The survey's data is fetched only when it may be offered; otherwise the null hides the entry
  // below.
  const Ref<SurveyConfig> survey = isOffered ? surveys.SurveyData() : nullptr;
  // The count is read at index 2, so an award with fewer than three fields hides the entry instead
  // of being read past its end.
  _surveyItem->SetActive(survey && survey->getAwardCount() >= kRewardFields);
  // Reads back the result of the test above. Beyond this point the survey is not null.
  if (!_surveyItem->IsActiveSelf()) return;

  _surveyItem->SetAsLastSibling();
  _surveyNumTxt->SetText(ToText(survey->getAward(kRewardCountField)));
}

void HudGifts::CheckShowSurvey() {
  SurveyModule& surveys = GameManager::GetSurveyModule();
  // The check comes first, so that both broadcasts meet the updated survey. They also let this
  // static method reach the icon of a HUD it has no pointer to.
  surveys.CheckNewActiveSurvey();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_SURVEYICON);
  if (surveys.IsNewSurvey()) TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_SHOW_SURVEYMESSAGEBOX);
}

void HudGifts::ShowSurveyMessageBox() {
  // CheckShowSurvey broadcasts for a new survey without asking whether the lessons are over, so
  // the question is put here.
  if (NewHandManager::CheckNewHandOver(NewHandID::MISSION)) OnShowSurvey();
}

// Queued, so that the reward panel waits for any box that is up.
void HudGifts::OnOpenOnlineAward() {
  PopTaskManager::NewTask(PopTaskType::OnlineAward);
}

void HudGifts::OnShowSurvey() {
  GameManager::GetSurveyModule().OnOpenSurvey(kSurveyTitleText, kSurveyInvitationText, kSurveyButtonText,
                                              /*hideCloseBtn=*/false, /*isSurveyPanel=*/true);
}

void HudGifts::ReSetFaceBookBtn() {
  _faceBookItem->SetActive(
      GameManager::GetUIDataModule().CurMainUIStatePara()->showFaceBookBtn &&
      GameManager::GetRoleModule().FaceBookRewardCount() < Options::GetIntOption(OptionId::OP_FACEBOOKREWARDCOUNT) &&
      GameManager::GetPlayerModule().GetRegHours() >= Options::GetIntOption(OptionId::OP_FACEBOOKREWARDBEGIN));
}

void HudGifts::RefreshFacebookRewardCnt() {
  int diamonds = kDefaultPageDiamonds;
  // Without a diamond entry the default of 5 stands; with several, the last one wins.
  for (const Ref<SuperItem>& reward : PageRewards()) {
    if (reward->ID() == kDiamondId) diamonds = reward->Cnt();
  }
  if (_faceBookNumTxt) _faceBookNumTxt->SetText(ToText(diamonds));
}

void HudGifts::OnGo2Facebook() {
  // The conditions may have changed since the button was drawn, so the click evaluates them again
  // and stops if the button has just gone.
  ReSetFaceBookBtn();
  if (!_faceBookItem->IsActiveSelf()) return;

  const std::string link = Options::GetStrOption(OptionId::OP_FACEBOOKLINKURL);
  // Without a link no page opens, but the reward below still follows.
  if (!link.empty()) Application::OpenUrl(link);

  Debug::Log(Options::GetStrOption(OptionId::OP_FACEBOOKREWARDS));
  const std::vector<Ref<SuperItem>> rewards = PageRewards();
  // One list serves both the panel and the grant, so what is shown and what is given agree.
  PopTaskManager::NewTask(PopTaskType::TaskReward, {.obj1 = rewards});
  RoleModule& role = GameManager::GetRoleModule();
  // The raised count reaches the button at the next ReSetFaceBookBtn, which the next click runs
  // before anything else.
  role.SetFaceBookRewardCount(role.FaceBookRewardCount() + 1);
  CommonHelper::FaceBookReward(rewards);
}

}  // namespace Tessel
