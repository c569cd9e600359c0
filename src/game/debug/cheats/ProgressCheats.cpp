/*
 * Developer commands that move the player through missions, feature unlocks and the tutorial. The
 * mission commands hand over to MissionModule, which decides which mission is meant. The tutorial
 * commands work on a stored preference and on NewHandManager's state, and closing the tutorial
 * also opens the features through OpenAllFun.
 */
#include "engine/device/Preferences.h"
#include "game/debug/GMFuncClass.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/hud/functions/FunctionType.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionModule.h"
#include "game/missions/actions/MissionActionFactory.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Icon.h"
#include "game/staticdata/rows/MissionCondition.h"

namespace Tessel {
namespace {

constexpr char kTutorialKey[] = "NewHand";
constexpr int kTutorialOn = 1;
constexpr int kTutorialOff = 2;
constexpr int kRepeatableSteps[] = {21, 22, 10};

}  // namespace

void GMFuncClass::ForceCompleteMission() {
  GameManager::GetMissionModule().ForceCompleteCurMission();
}

void GMFuncClass::CheckMission() {
  // Builds the action of each condition row only to ask for its icon. Rows for which the factory
  // makes no action are passed over, and a missing icon is noted in the log without stopping the
  // loop.
  for (const Ref<MissionCondition>& row : StaticDataManager::getSheetDatas<MissionCondition>()) {
    const Ref<MissionActionBase> action = MissionActionFactory::CreateMissionCondation(row->getId());
    if (action && action->Icon().empty()) Debug::LogError(Format("任务条件 id=={0} 图标不对", row->getId()));
  }
}

void GMFuncClass::CompletetFirstMission() {
  GameManager::GetMissionModule().CompleteFirstMission();
}

void GMFuncClass::CompletetFirstUnCompleteMission() {
  GameManager::GetMissionModule().CompletetFirstUnCompleteMission();
}

void GMFuncClass::CompletetLastMission() {
  GameManager::GetMissionModule().CompleteLastMission();
}

void GMFuncClass::CompletetFirstMissionNotNext() {
  GameManager::GetMissionModule().CompleteFirstMissionNotNext();
}

void GMFuncClass::OpenAllFun() {
  // Runs over the enum's numbers from Mission to Partner, both included. A type added outside that
  // range is not opened, so the bounds must move with the enum.
  for (int type = static_cast<int>(FunctionType::Mission); type <= static_cast<int>(FunctionType::Partner); ++type) {
    GameManager::GetFunctionOpenModule().SetFunctionOpen(static_cast<FunctionType>(type), /*onlySet=*/false);
  }
}

void GMFuncClass::CloseNewHand() {
  Preferences::SetInt(kTutorialKey, kTutorialOff);
  NewHandManager::CloseNewHand();
  OpenAllFun();
}

void GMFuncClass::OpenNewHand() {
  // Writes only the preference; features that CloseNewHand opened stay open.
  Preferences::SetInt(kTutorialKey, kTutorialOn);
}

void GMFuncClass::ResetNewHand() {
  // Only the listed steps are cleared; the others keep their state.
  for (const int step : kRepeatableSteps) NewHandManager::SetNewHandState(step, false);
}

void GMFuncClass::ResetphygUIDE() {
  NewHandManager::SetPhyNotEnoughGuideCnt(0);
}

}  // namespace Tessel
