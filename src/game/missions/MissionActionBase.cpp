/*
 * Counts progress towards one condition and turns the condition's sheet row into texts, icons and
 * hints. A data event that matches the kind's event id reaches OnEvent, where a kind can change
 * the count through ChangeCurCnt. That stores the count, tells the listeners and saves the mission
 * under the unique id set by Init, so Init must come before the first change. A hint tries the
 * path through the fog, then the kind's own search, and explains itself when both fail.
 */
#include "game/missions/MissionActionBase.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/ItemEx.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/missions/MissionHelper.h"
#include "game/resources/icons/IconEx.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/FunctionOpen.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/MissionCondition.h"
#include "game/ui/UICollection.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kNotFoundText = 20006;
constexpr int kKeepExploringText = 20007;
constexpr int kNeedsBuildingText = 1190;
constexpr int kNeedsLevelText = 1313;
// By item type, from 1.
constexpr int kItemSourceTexts[] = {1193, 1191, 1189};

}  // namespace

MissionActionBase::MissionActionBase(Ref<MissionCondition> condition, Kind kind)
    : _missionCondition(std::move(condition)), _kind(kind) {}

void MissionActionBase::Init(int missionUID, int missionID) {
  _missionUID = missionUID;
  _missionID = missionID;
}

int MissionActionBase::ID() const {
  return _missionCondition->getId();
}

MissionActionType MissionActionBase::ActionType() const {
  return static_cast<MissionActionType>(_missionCondition->getActionType());
}

int MissionActionBase::DataID() const {
  return _missionCondition->getDataID();
}

int MissionActionBase::Cnt() const {
  return _missionCondition->getCnt();
}

int MissionActionBase::SceneId() const {
  return _missionCondition->getHintSceneID();
}

bool MissionActionBase::CheckMission(int boadcastID) {
  if (boadcastID != _kind.event) return false;

  // Runs before the test, so that the result reflects what this event has just added.
  OnEvent();
  return IsComplete();
}

void MissionActionBase::ChangeCurCnt(int cnt) {
  // The new count is stored before anyone is told, so listeners and the save read the new value.
  // An unchanged count ends here, with neither a broadcast nor a save.
  if (std::exchange(_curCnt, cnt) == cnt) return;

  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MISSION_CONDATION_CNT_CHANGE, _missionID);
  MissionHelper::SaveMission(_missionUID);
  if (!IsComplete()) return;

  BI::Instance().TraceEvent(BIEvent::kSubmissioncomplete,
                            {{BIKey::kAssId, _missionID}, {BIKey::kSubassId, ID()}, {BIKey::kSubassTs, ""}});
}

void MissionActionBase::ForceComplete(std::string_view error) {
  // Raising the count to the target goes through the normal path, so the mission is saved as if
  // the player had met the condition.
  ChangeCurCnt(Cnt());
  Debug::LogError(Format(error, ID(), DataID(), DataID()));
}

Ref<SceneInfo> MissionActionBase::LoadedScene() {
  return ModuleConst::Isloading ? nullptr : GameManager::GetSceneModule().CurSceneInfo();
}

bool MissionActionBase::IsInLoadedScene() const {
  // Null while a map is loading, so no condition counts as being in its scene then.
  const Ref<SceneInfo> scene = LoadedScene();
  return scene && scene->SceneId() == SceneId();
}

std::string MissionActionBase::Icon() const {
  return IconEx::GetIconPathByIconId(_missionCondition->getConditionIcon());
}

std::string MissionActionBase::Desc() const {
  return Localization::Get(_missionCondition->getConditionDesc());
}

int MissionActionBase::UnlockHintID() const {
  const Ref<Item> item = StaticDataFactory::findItem(DataID());
  if (IsComplete() || CanBuy() || !item) return 0;

  // Item type 2 gives index 1 and so text 1191. Types outside 1 to 3 go on to the production
  // checks.
  if (IsIndexOf(kItemSourceTexts, item->getType() - 1)) return kItemSourceTexts[item->getType() - 1];
  if (!ItemEx::IsProduce(DataID())) return ItemEx::IsExchange(DataID()) ? kNeedsBuildingText : kNotFoundText;
  return GameManager::GetSceneModule().ItemCannotProduceByLevel(DataID()) ? kNeedsLevelText : kNeedsBuildingText;
}

int MissionActionBase::HintID() const {
  // A hint id of 0 in the row means that the hint points at the condition's own target.
  return _missionCondition->getHintID() != 0 ? _missionCondition->getHintID() : DataID();
}

int MissionActionBase::HintType() const {
  return _missionCondition->getHintType(0);
}

int MissionActionBase::WayInFog() const {
  // The row's first hint type decides whether the second is a path at all: {1, 7} gives 7, while
  // {1} and {2, 7} give -1.
  return HintType() == kHintInFog ? ElementOr(_missionCondition->getHintType(), 1, -1) : -1;
}

void MissionActionBase::Hint(Vec3 position, bool tipsShow) {
  // A bubble-only hint ends here without any search, and shows even when tipsShow is false. That
  // flag silences only the message after a failed search.
  if (HintType() == kHintBubbleOnly) return showTips(position, HintBubble());
  if (WayInFog() != -1 && TryFindAWay()) return;
  if (!TryFind(HintType() == kHintInFog) && tipsShow) ExplainFailedSearch(position);
}

MissionActionBase::Bubble MissionActionBase::HintBubble() const {
  if (_kind.tips == Tips::Building && StaticDataFactory::findMapBuilding(HintID())) {
    return {MapBuildingEx::GetBuildingName(HintID()), MapBuildingEx::GetBuildingDesc(HintID())};
  }
  if (const Ref<Item> item = StaticDataFactory::findItem(HintID()); item && _kind.tips == Tips::Item) {
    return {Localization::Get(item->getName()), Localization::Get(item->getDesc())};
  }
  // Building and item kinds also end up here when their row is not found, with an empty title and
  // the text for exploring further.
  return {"", Localization::Get(_kind.tips == Tips::General ? kNotFoundText : kKeepExploringText)};
}

// An exchange fails only while the collections are locked, so it says how they open.
void MissionActionBase::ExplainFailedSearch(Vec3 position) const {
  const Ref<FunctionOpen> collections = StaticDataFactory::findFunctionOpen(static_cast<int>(FunctionType::Collect));
  // Without the row there is no text on how the collections open, so the general message is used
  // instead.
  if (_kind.tips == Tips::Exchange && collections) {
    showTips(position, {"", Localization::Get(collections->getDesc())});
  } else {
    GameManager::ShowHint(Localization::Get(kNotFoundText));
  }
}

void MissionActionBase::showTips(Vec3 position, const Bubble& bubble) {
  GameManager::ShowCommonTip(bubble.title, bubble.desc, position, /*showTime=*/-1, /*showLock=*/false, "");
}

bool MissionActionBase::FindWayIn(int sceneId, WayType type, int dataId, bool findInFog) {
  // The outcome is used twice: the returned value lets Hint decide whether to go on, and the
  // callback closes the mission panel once a way is found.
  return GetWayMoudule::Get().FindWays(
      {.type = type, .dataId = dataId, .sceneId = sceneId, .findInFog = findInFog, .findResult = &OnFindResult});
}

void MissionActionBase::OnFindResult(bool result) {
  if (result) CloseMissionPanel();
}

void MissionActionBase::CloseMissionPanel() {
  UICollection::GetIns().CloseUI(UIPanel::Mission, /*anim=*/false);
}

}  // namespace Tessel
