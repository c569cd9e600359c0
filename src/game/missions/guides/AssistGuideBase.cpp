/*
 * Decides when each assistant guide asks for the arrow, and keeps the number of times a guide was
 * used. The factory picks a class by the row's id and attaches the row, which the other methods
 * then read without a check. After that the guides only react: AssistGuideManager calls their
 * hooks, and they answer by asking it to show an arrow, so the arrow's state stays in the manager.
 */
#include "game/missions/guides/AssistGuideBase.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/rows/AssistGuide.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/missions/MissionTransactions.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Nudges a beginner who does nothing.
class AssistGuide_1 : public AssistGuideBase {
  void LongTimeNoTouch() override {
    if (GameManager::GetMissionModule().HaveMission() && !IsOutgrown()) AssistGuideManager::ShowMissionArrow(*this);
  }
};

// Reminds a player who has just come back.
class AssistGuide_2 : public AssistGuideBase {
  void OnStartCheck() override {
    if (!GameManager::GetMissionModule().HaveMission() || NewHandManager::LoginHasGuide()) return;
    AssistGuideManager::ShowMissionArrow(*this);
  }
};

// Leads a beginner to a reward that waits.
class AssistGuide_3 : public AssistGuideBase {
  void OnCheck() override {
    const int missionID = AssistGuideManager::FirstCompleteMissionID();
    if (missionID == 0 || IsOutgrown()) return;
    // The focus moves only if the arrow was granted. A refusal must leave alone the mission
    // focused by the guide that holds it, and this guide is itself refused when it asks again
    // while holding the arrow.
    if (AssistGuideManager::ShowMissionArrow(*this)) AssistGuideManager::FocusMissionData(missionID);
  }
  void OnMissionGuideClick() override { AssistGuideManager::ShowRewardArrow(*this); }
};

// Leads to the hint of the first unfinished mission that its row names.
class AssistGuide_4 : public AssistGuideBase {
  void OnCheck() override {
    // The order of the ids in the row decides. The search ends at the first unfinished mission,
    // even when the arrow is refused for it.
    for (const int missionID : _guideData->getTriggerTaskId()) {
      if (!AssistGuideManager::CheckMissionIsUncompleteByID(missionID)) continue;

      if (AssistGuideManager::ShowMissionArrow(*this)) AssistGuideManager::FocusMissionData(missionID);
      return;
    }
  }
  void OnMissionGuideClick() override { AssistGuideManager::ShowConditionArrow(*this); }
};

Ref<AssistGuideBase> MakeGuide(int id) {
  switch (id) {
    case AssistGuideConst::ASSIST_1: return MakeRef<AssistGuide_1>();
    case AssistGuideConst::ASSIST_2: return MakeRef<AssistGuide_2>();
    case AssistGuideConst::ASSIST_3: return MakeRef<AssistGuide_3>();
    case AssistGuideConst::ASSIST_4: return MakeRef<AssistGuide_4>();
    // Other ids, such as PRODUCE, get the plain base: it never asks for the arrow but still counts
    // and saves its uses.
    default: return MakeRef<AssistGuideBase>();
  }
}

}  // namespace

int AssistGuideBase::ID() const {
  return _guideData->getId();
}

int AssistGuideBase::Priority() const {
  return _guideData->getPriority();
}

bool AssistGuideBase::HaveGuideTimes() const {
  // A limit below 1 means no limit. With a limit of 3, counts 0 to 2 pass and 3 fails.
  return _guideData->getLimitTimes() < 1 || _guideTimes < _guideData->getLimitTimes();
}

void AssistGuideBase::AddGuideTimes() {
  ++_guideTimes;
  Save();
}

void AssistGuideBase::Save() {
  SendTransaction<TransactionAssistGuide>(this);
}

std::string AssistGuideBase::ExportToJson() const {
  // Doubled braces print as single ones, so 4 uses give {"t":4}. ImportFromJson reads the same
  // key.
  return Format("{{\"t\":{0}}}", _guideTimes);
}

void AssistGuideBase::ImportFromJson(const JsonNode* node) {
  // Without a node the present count stays.
  if (node) _guideTimes = node->GetAttributeInt("t");
}

void AssistGuideBase::DoCheck() {
  // Keeps the regular check quiet during the tutorial; the other hooks do not pass through here.
  if (!NewHandManager::IsGuilding()) OnCheck();
}

// The default answer to a tap just ends the guide. Guides 3 and 4 override it to lead on to a
// second arrow.
void AssistGuideBase::OnMissionGuideClick() {
  AssistGuideManager::HideAllArrow();
}

bool AssistGuideBase::IsOutgrown() const {
  return GameManager::GetSceneModule().IsPassUnlock(_guideData->getNeedUnlockChapterId(),
                                                    _guideData->getNeedUnlockIndex());
}

Ref<AssistGuideBase> AssistGuideFactory::CreateAssitGuide(const Ref<AssistGuide>& row) {
  if (!row) {
    Debug::LogError("辅助引导数据为空");
    return nullptr;
  }

  Ref<AssistGuideBase> guide = MakeGuide(row->getId());
  guide->Init(row);
  return guide;
}

}  // namespace Tessel
