/*
 * Decides where an interrupted tutorial goes on when the player comes back, and queues that small
 * step once the scene data has loaded. CheckLastNewHand() corrects the saved step by the player's
 * progress, or looks for an unfinished or newly due one, and leaves the result in _lastPlayStep
 * and _lastPlaySmallStep with _needCheckNewHand set. AfterSceneDataLoad() takes up that flag,
 * adjusts the small step to what stands in the scene and pushes it to the task queue. When a story
 * has to come first, the story is played and its step is not flagged.
 */
#include "game/missions/tutorial/NewHandManager.h"

#include "game/events/partner/PartnerManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/mapitems/buildings/MapItemAnimalHome.h"
#include "game/mapitems/buildings/MapItemFeeder.h"
#include "game/mapitems/livestock/MapItemCattle.h"
#include "game/missions/MissionModule.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/orders/board/MapItemOrderBoard.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/story/StoryMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// A building with the tag is not enough: it has to be a MapItemOrderBoard. A missing row or
// building counts as not repaired, so the lesson starts at small step 1.
bool IsBoardRepaired() {
  const Ref<NewHand> row = NewHandManager::GetNewHandData(RepairLesson::kOpenRuinedBoard);
  return row &&
         NewHandTargets::Scene().FindItemByTag(row->getTargetTag(), MSpriteType::Building).As<MapItemOrderBoard>();
}

// The answer comes through the scene module's shared CurHandAnimList, so the list must be read
// right after the refresh for the same state.
bool HasFieldIn(MapItemState state) {
  SceneModule& scenes = GameManager::GetSceneModule();
  scenes.RefreshCurArrowAnimPlant(state);
  return !scenes.CurHandAnimList.empty();
}

// Opens the mission function if it is still closed, since MissionNewHandPrepare1() refuses without
// it. With no mission to guide, the lesson goes straight to small step 5.
int MissionSmallStep() {
  if (!GameManager::GetFunctionOpen(FunctionType::Mission)) GameManager::SetFunctionOpen(FunctionType::Mission);
  return GameManager::GetMissionModule().CheckCanGuideMission() ? 1 : MissionLesson::kLast.smallStep;
}

// No home gives 1, a home without the animal 4, an animal without the feeder 8, and all three 11.
// SkipNeedlessWait() later turns 11 into 13 if the product is ready.
int MarketSmallStep() {
  if (!NewHandTargets::OptionBuilding(OptionId::OP_NEWHAND_ANIMAL_HOME_ID).As<MapItemAnimalHome>()) return 1;
  if (!NewHandTargets::Animal()) return MarketLesson::kOpenForAnimal.smallStep;
  if (!NewHandTargets::OptionBuilding(OptionId::OP_NEWHAND_FEEDER_ID).As<MapItemFeeder>())
    return MarketLesson::kTapHome.smallStep;
  return MarketLesson::kTapAnimal.smallStep;
}

// Someone to invite starts the lesson at 1, otherwise someone to follow starts it at 4, and with
// neither it starts at 6.
int PartnerSmallStep() {
  PartnerManager& partners = PartnerManager::Instance();
  if (partners.GetFirstCanInvitePartner() > 0) return 1;
  return partners.GetFirstCanFollowPartner() > 0 ? PartnerLesson::kReopenHome.smallStep
                                                 : PartnerLesson::kMeet.smallStep;
}

bool CanResumeProducing() {
  const Ref<NewHand> row = NewHandManager::GetNewHandData(ProduceLesson::kTapMachine);
  if (!row) {
    Debug::Log(Format("没找到新手数据！！！step=={0},smallStep==1", NewHandID::PRODUCE));
    return false;
  }

  const Ref<MapItemBase> building = NewHandTargets::Scene().FindItemByTag(row->getTargetTag(), MSpriteType::Building);
  if (!building) {
    Debug::Log("没找到Tag==" + row->getTargetTag() + "花艺房！！！");
    return false;
  }

  const auto machine = building.As<MapItemProduceMachine>();
  // A product in the machine means that the wait ended while the player was away, so nothing is
  // left to speed up and the lesson is dropped.
  if (!machine || machine->ProductCnt() < 1) return true;
  Debug::Log("玩家没有加速，下线等待完成了，不继续引导了！！！");
  return false;
}

bool IsDue(int step, FunctionType function) {
  return GameManager::GetFunctionOpen(function) && NewHandManager::PreConditionComplete(step, 1) &&
         !NewHandManager::CheckNewHandOver(step);
}

}  // namespace

// The first test is a range over the ids, so a step whose id lies between CLEAR_1 and SWITCH_MAP
// resumes without being named here.
bool NewHandManager::NeedContinue() {
  const int step = _lastPlayStep;
  const bool resumes = (step >= NewHandID::CLEAR_1 && step <= NewHandID::SWITCH_MAP) || step == NewHandID::PARTNER ||
                       step == NewHandID::LIMIT_MAP;
  return resumes && !CheckNewHandOver(step);
}

bool NewHandManager::PreConditionComplete(int step, int smallStep) {
  const Ref<NewHand> row = GetNewHandData(step, smallStep);
  if (!row) return false;

  // Trigger 0 is the kind of condition and trigger 1 its subject, a function or a story id.
  // Another kind counts as not met.
  const int subject = row->getTrigger(1);
  switch (static_cast<NewHandTrigger>(row->getTrigger(0))) {
    case NewHandTrigger::FunctionUnlock: return GameManager::GetFunctionOpen(static_cast<FunctionType>(subject));
    case NewHandTrigger::Story: return StoryMoudle::Get().GetStoryPlayed(subject);
    default: return false;
  }
}

void NewHandManager::CheckLastNewHand() {
  if (NeedContinue() && !ChooseSmallStep()) return;

  // Asked again because ChooseSmallStep() can move _lastPlayStep on to MISSION, which may itself
  // be over.
  if (NeedContinue()) {
    _needCheckNewHand = true;
  } else {
    CheckUnCompleteNewHand();
  }
  if (_needCheckNewHand || !ForceGuideOver()) _loginHasGuide = true;
}

bool NewHandManager::ChooseSmallStep() {
  _lastPlaySmallStep = 1;
  switch (_lastPlayStep) {
    case NewHandID::REPAIR_ORDER:
      _lastPlaySmallStep = IsBoardRepaired() ? RepairLesson::kOpenBoard.smallStep : 1;
      break;
    case NewHandID::PLANT_ORDER_LEVELUP: return ChoosePlantingSmallStep();
    case NewHandID::MISSION: _lastPlaySmallStep = MissionSmallStep(); break;
    case NewHandID::MARKET: _lastPlaySmallStep = MarketSmallStep(); break;
    case NewHandID::PARTNER: _lastPlaySmallStep = PartnerSmallStep(); break;
    default: break;
  }
  return true;
}

bool NewHandManager::ChoosePlantingSmallStep() {
  // From level 2 on only the level-up story can still be missing. Returning false makes
  // CheckLastNewHand() stop there, with no step flagged.
  if (GameManager::Level() >= 2) {
    StoryMoudle& stories = StoryMoudle::Get();
    const Ref<NewHand> row = GetNewHandData(PlantingLesson::kLevelUp);
    const int storyId = row ? row->getClickDoWhat(1) : 0;
    if (row && !stories.GetStoryPlayed(storyId)) {
      if (stories.LastPlayStoryID() != storyId) stories.PlayStory(storyId, /*rightNow=*/false);
      return false;
    }

    SetNewHandState(NewHandID::PLANT_ORDER_LEVELUP, true);
    _lastPlayStep = NewHandID::MISSION;
    return true;
  }

  // Ripe fields keep small step 1, empty fields give 3 and a deliverable order gives 5. With none
  // of these the lesson moves on to MISSION at small step 1.
  if (HasFieldIn(MapItemState::Plant_Ripe)) return true;

  const Ref<PlayerOrder> order = GameManager::GetOrderModule().GetOrdersByIdx(0);
  if (HasFieldIn(MapItemState::Idle)) {
    _lastPlaySmallStep = PlantingLesson::kTapEmptyField.smallStep;
  } else if (order && order->OK()) {
    _lastPlaySmallStep = PlantingLesson::kTapBoard.smallStep;
  } else {
    _lastPlayStep = NewHandID::MISSION;
  }
  return true;
}

void NewHandManager::CheckUnCompleteNewHand() {
  if (!ForceGuideOver()) {
    // The search has no end of its own: it relies on ForceGuideOver() being false only while a
    // step from CLEAR_1 on is unfinished.
    int step = NewHandID::CLEAR_1;
    while (CheckNewHandOver(step)) ++step;
    ResumeOpeningStep(step);
  }

  // A due step overwrites what ResumeOpeningStep() chose, and the market goes before the map.
  if (IsDue(NewHandID::MARKET, FunctionType::Market)) {
    ResumeAt(NewHandID::MARKET);
  } else if (IsDue(NewHandID::SWITCH_MAP, FunctionType::Map)) {
    ResumeAt(NewHandID::SWITCH_MAP);
  }
}

// A step that follows a story is released by that story's end.
void NewHandManager::ResumeOpeningStep(int step) {
  const Ref<NewHand> row = GetNewHandData(step, 1);
  const bool followsStory = row && static_cast<NewHandTrigger>(row->getTrigger(0)) == NewHandTrigger::Story;
  if (!followsStory || PreConditionComplete(step, 1)) return ResumeAt(step);

  StoryMoudle& stories = StoryMoudle::Get();
  const int storyId = row->getTrigger(1);
  const bool isQueued = stories.LoadingOverHasStory() && stories.LoadingOverPlayStoryID() == storyId;
  if (!isQueued) stories.PlayStory(storyId, /*rightNow=*/false);
}

void NewHandManager::ResumeAt(int step) {
  _lastPlayStep = step;
  _lastPlaySmallStep = 1;
  _needCheckNewHand = true;
}

void NewHandManager::AfterSceneDataLoad() {
  if (!_needCheckNewHand) return;

  _lastPlaySmallStep = NewHandTargets::SkipNeedlessWait(_lastPlayStep, _lastPlaySmallStep);
  if (_lastPlayStep == NewHandID::PRODUCE && !CanResumeProducing()) {
    SetNewHandState(NewHandID::PRODUCE, true);
    _loginHasGuide = false;
  }

  // Dropped before the push, so that a later scene load does not queue the same step again.
  _needCheckNewHand = false;
  RealCheckLastNewHand();
}

void NewHandManager::RealCheckLastNewHand() {
  if (NeedContinue()) TryPushNewHand2TaskQueue(_lastPlayStep, _lastPlaySmallStep, /*force=*/true, /*rightNow=*/false);
}

}  // namespace Tessel
