/*
 * Runs the follow-up of a map entry when the loading-over event arrives: story check, tutorial,
 * scene, popups and missions, in that order. If a story is due, a flag holds the popups back until
 * the event that the story has ended or was put off. The state is static and lasts for the whole
 * run, so the first-entry popups are tied to the first entry whose popups are dealt with, not to a
 * particular map.
 */
#include "game/world/loading/MapLoadingOverPopManager.h"

#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/notices/NoticeModule.h"
#include "game/events/partner/PartnerManager.h"
#include "game/events/signin/SignInModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/role/RoleModule.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/tutorial/NewHandInfo.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/story/StoryMoudle.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Until this tutorial step is over, a map entry brings no popups.
constexpr int kLastUndisturbedStep = NewHandID::MISSION;

}  // namespace

void MapLoadingOverPopManager::Init() {
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_MAP_LOADING_OVER, &MapLoadingOver);
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_STORY_OVER, &StoryOver);
  // A story that is put off releases the waiting popups just as a finished one does.
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_STORY_PUT_OFF, &StoryOver);
}

void MapLoadingOverPopManager::MapLoadingOver(int dataId, int64_t /*tag*/, IShareableData* /*data*/) {
  // Stays false while a story holds the popups back, and turns true only at the end of
  // NoticeAndSign.
  _loadingDisposeOver = false;

  const Handle<StoryMoudle> stories = FindModule<StoryMoudle>(GameModule::Story);
  // Must come before the question below, which asks about the outcome for this entry.
  stories->CheckStory(GameManager::CurSceneID());
  const bool hasStory = stories->LoadingOverHasStory();

  NewHandManager::CheckLastNewHand();
  GameManager::GetSceneModule().MapLoadingOver();
  NewHandManager::AfterSceneDataLoad();

  if (hasStory) {
    _needCheckSignAfterStory = true;
  } else {
    NoticeAndSign();
  }
  // Missions are told at once, even when the popups still wait for a story.
  GameManager::GetMissionModule().MapLoadingOver(dataId);
}

void MapLoadingOverPopManager::StoryOver(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  // Taking the flag down as it is read makes the popups follow once. A story that ends at any
  // other time finds it false and brings none.
  if (std::exchange(_needCheckSignAfterStory, false)) NoticeAndSign();
}

void MapLoadingOverPopManager::NoticeAndSign() {
  // Only the popups depend on the tutorial. The lines after this block run for every player, so an
  // entry during the tutorial also uses up the first-entry state.
  if (NewHandManager::CheckNewHandOver(kLastUndisturbedStep)) {
    const Handle<NoticeModule> notices = FindModule<NoticeModule>(GameModule::Notice);
    if (notices->NeedShowUI()) notices->OpenNoticeUI();
    if (_isFirstIn) ShowFirstEntryPopups();
    InitPartner();
    ShowActivityChangeItem();
  }

  // Set before the tutorial is told, so that anything it starts already sees the entry as dealt
  // with.
  _loadingDisposeOver = true;
  NewHandManager::LoadingDisposeOver();
  _isFirstIn = false;
}

// Reached at most once in a run, as NoticeAndSign clears _isFirstIn after its first pass.
void MapLoadingOverPopManager::ShowFirstEntryPopups() {
  if (GameManager::GetSignInModule().CanSign()) PopTaskManager::NewTask(PopTaskType::TaskSignIn);
  AssistGuideManager::StartCheck();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_CHECK_SURVEYSTATUS);
  ShowDiscount();
}

void MapLoadingOverPopManager::ShowDiscount() {
  DiscountProManager& offers = DiscountProManager::Instance();
  offers.Init();
  // The offers are checked against the current diamonds before the login trigger is raised.
  offers.StartCheckPoint(DiscountProCheckType::CurrentDiamond, GameManager::GetRoleModule().Diamond());
  offers.StartTriggerPoint(DiscountProTriggerType::Login);
}

void MapLoadingOverPopManager::InitPartner() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  // Asks only for a player that already exists. Without one no position is marked, but the partner
  // is still set up.
  if (const auto player = scene->GetMainPlayer(/*needCreate=*/false, /*needShow=*/false)) {
    const Ref<MSpriteInfo> sprite = player->MsInfo();
    MapCommon::MarkPlayerPos(sprite->ResId(), sprite->RowIndex(), sprite->ColIndex());
  }
  PartnerManager::Instance().InitPartner();
}

void MapLoadingOverPopManager::ShowActivityChangeItem() {
  ActivityModule& activities = GameManager::GetActivityModule();
  for (int i = 0; i < activities.ActivityCnt(); ++i) {
    // An index may yield no activity, and is then skipped.
    if (const Ref<ActivityInfo> activity = activities.FindActivityByIndex(i)) activity->TryShowItemChange();
  }
}

}  // namespace Tessel
