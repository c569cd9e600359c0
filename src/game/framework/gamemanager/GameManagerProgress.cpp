/*
 * Answers questions about the player's progress: account and time, level, scenes, missions and
 * opened functions. Most methods forward to the module that owns the state; the others combine
 * module state with static data or supply a fallback. A mission can be recorded as over by
 * MissionModule or still be held with a state of its own, and the mission checks differ in which
 * of these they accept. FindMissionOrPreMissionByID stands apart because it may add a mission
 * while searching.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "engine/base/DateTime.h"
#include "game/events/activity/ActivityModule.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/inventory/role/RoleModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionModule.h"
#include "game/net/login/PlayerModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kMainSceneType = 1;

// False as well when the player does not hold the mission.
bool HoldsMissionIn(int missionID, MissionState state) {
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(missionID);
  return mission && mission->State() == state;
}

// A sprite's tag may ask for a finished mission, "m1203", or for a level, "c;12".
int MissionAskedBy(std::string_view tag) {
  // "m1203" gives 1203. Any other first letter gives 0, which CanMsInfoOperate reads as no mission
  // asked for.
  return tag.starts_with('m') ? ParseInt(tag.substr(1)) : 0;
}

int LevelAskedBy(std::string_view tag) {
  // "c;12" splits into "c" and "12", and the second part gives level 12. Other tags ask for level
  // 0.
  return tag.starts_with('c') ? ParseInt(ElementOr(Split(tag, ';'), 1)) : 0;
}

}  // namespace

std::string GameManager::UID() {
  return GetPlayerModule().UID();
}

std::string GameManager::SessionID() {
  return GetPlayerModule().SessionId();
}

int64_t GameManager::ServerTime() {
  return GetPlayerModule().ServerTime();
}

std::string GameManager::ServerTimeStr() {
  return GetPlayerModule().CurTimeStr();
}

std::string GameManager::RegTimeStr() {
  return GetPlayerModule().RegTimeStr();
}

int GameManager::GetLoginDaySinceReg() {
  return GetPlayerModule().GetLoginDaySinceReg();
}

// Both times are in seconds and compared by UTC date, not by distance: 86399 and 86400 are one
// second apart but on different days. Zero and negative stamps match no day.
bool GameManager::isSameDay(int64_t timeStampSecond) {
  return timeStampSecond > 0 && DateTime::Utc(timeStampSecond).Date() == DateTime::Utc(ServerTime()).Date();
}

int GameManager::Level() {
  return GetRoleModule().Level();
}

int GameManager::LastMissionID() {
  return GetMissionModule().LastAddMissionID();
}

int GameManager::LastCompleteMissionID() {
  return GetMissionModule().LastCompleteMissionID();
}

int GameManager::LastOpenSceneID() {
  return GetSceneModule().LastOpenSceneID();
}

int GameManager::CurSceneID() {
  const auto scene = GetSceneModule().CurSceneInfo();
  return scene ? scene->SceneId() : 0;
}

// Counts as the main scene while there is no current scene or its row is missing.
int GameManager::CurSceneType() {
  const auto scene = GetSceneModule().CurSceneInfo();
  return scene && scene->SceneData() ? scene->SceneData()->getMapType() : kMainSceneType;
}

Ref<ActivityInfo> GameManager::GetActivityInfoByMapID(int mapID) {
  return GetActivityModule().GetActivityInfoByMapID(mapID);
}

bool GameManager::CheckHasMission(int missionID) {
  return GetMissionModule().IsMissionOver(missionID) || GetMissionModule().FindMissionByID(missionID);
}

// The widest of the finished checks: it accepts a mission that is over, claimed, or complete but
// not yet claimed. CheckMissionIsOver leaves out the last case.
bool GameManager::CheckMissionIsComplete(int missionID) {
  return CheckMissionIsOver(missionID) || HoldsMissionIn(missionID, MissionState::Complete);
}

bool GameManager::CheckMissionIsOver(int missionID) {
  return GetMissionModule().IsMissionOver(missionID) || HoldsMissionIn(missionID, MissionState::Claimed);
}

// Walks back through the predecessors to the mission the player should do now. It stops at one
// that is held or has no row, and returns that. If it reaches one that is over, the successor is
// added and returned. With 10 over and 11 and 12 not held, asking for 12 steps to 11 and then 10,
// adds 11 and raises findLevel by 2. findLevel is never reset here, so the caller sets its start
// value.
int GameManager::FindMissionOrPreMissionByID(int missionID, int nextMissionID, int& findLevel) {
  MissionModule& missions = GetMissionModule();
  std::vector<int> visited;  // Faulty rows may form a circle.
  while (!missions.IsMissionOver(missionID)) {
    if (missions.FindMissionByID(missionID) || !StaticDataFactory::findMission(missionID)) return missionID;
    if (Contains(visited, missionID)) return missionID;

    visited.push_back(missionID);
    ++findLevel;
    // Remembers the current mission as the successor while moving on to its predecessor.
    nextMissionID = std::exchange(missionID, MissionEx::GetPreMissionID(missionID));
  }

  // If the first mission was already over, this is still the caller's own nextMissionID; 0 means
  // there is nothing to add.
  if (nextMissionID != 0) missions.AddMission(nextMissionID, /*force=*/false, /*init=*/false);
  return nextMissionID;
}

// A null sprite info is treated like an empty tag, which sets no condition. The mission must be
// recorded as over by the module; one that is still held as claimed is not enough, unlike in
// CheckMissionIsOver.
bool GameManager::CanMsInfoOperate(const MSpriteInfo* msInfo) {
  const std::string tag = msInfo ? msInfo->Tag() : "";
  const int mission = MissionAskedBy(tag);
  if (mission != 0 && !GetMissionModule().IsMissionOver(mission)) return false;

  return Level() >= LevelAskedBy(tag);
}

// Needs a current scene, unlike CurSceneID and CurSceneType, which have a fallback.
int GameManager::GetBuildingCntBySourceID(int id) {
  return GetSceneModule().CurSceneInfo()->GetBuildingCntBySourceID(id);
}

bool GameManager::GetFunctionOpen(FunctionType fType) {
  return GetFunctionOpenModule().GetFunctionOpen(fType, /*check=*/true);
}

void GameManager::SetFunctionOpen(FunctionType fType) {
  GetFunctionOpenModule().SetFunctionOpen(fType, /*onlySet=*/false);
}

}  // namespace Tessel
