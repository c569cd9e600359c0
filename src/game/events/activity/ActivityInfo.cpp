/*
 * Keeps the state, score and paid stages of one Activity row. CheckState moves it from waiting to
 * open to closed as the scenes named in the row reach the required state. While it is open,
 * OnBehavior finds the matching behaviour row, adds its score and has it saved. SetState saves and
 * announces each change, and on closing may queue the exchange popup, whose contents
 * RefreshChangeDic collects. Progress is stored as JSON under short keys that export and import
 * have to share.
 */
#include "game/events/activity/ActivityInfo.h"

#include "game/events/activity/ActivityHelper.h"
#include "game/events/activity/ActivityRules.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/inventory/items/ItemEx.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Activity.h"
#include "game/staticdata/rows/ActivityBehaviors.h"
#include "game/staticdata/rows/Item.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/loading/MapLoadingOverPopManager.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Positions in the giftDropIDs of an activity's item.
constexpr int kCurrencyAt = 1;
constexpr int kRateAt = 2;

// A condition is a kind followed by a scene id: {1, 205} with Exploring holds while scene 205 is
// exactly in that state. A later state does not count, and neither does a scene without pass data.
template <class Kind>
bool HasSceneReached(const std::vector<int>& condition, Kind kind, SceneState state) {
  if (static_cast<Kind>(ElementOr(condition, 0)) != kind) return false;

  const Ref<PassData> pass = GameManager::GetSceneModule().FindPassById(ElementOr(condition, 1));
  return pass && pass->State() == state;
}

}  // namespace

// The thresholds are read through _activityData because row has been moved from by then. This
// relies on _activityData being declared before _thresholds. The sort works on the activity's own
// copy.
ActivityInfo::ActivityInfo(Ref<Activity> row)
    : _activityData(std::move(row)), _thresholds(_activityData->getActivityMethodPara()) {
  std::sort(_thresholds.begin(), _thresholds.end());
}

int ActivityInfo::ID() const {
  return _activityData->getId();
}

ActivityType ActivityInfo::AcType() const {
  return static_cast<ActivityType>(_activityData->getActivityType());
}

bool ActivityInfo::CheckMap(int mapID) const {
  return Contains(_activityData->getMapIDs(), mapID);
}

int ActivityInfo::GetMainMapID() const {
  for (const int mapID : _activityData->getMapIDs()) {
    if (SceneEx::IsMainScene(mapID)) return mapID;
  }
  return 0;
}

// Setting the present state again neither saves nor broadcasts. The new state is stored first
// because TryShowItemChange tests it. While the map is still loading, no popup is queued from
// here.
void ActivityInfo::SetState(ActivityState state) {
  if (state == _curState) return;

  _curState = state;
  if (MapLoadingOverPopManager::LoadingDisposeOver()) TryShowItemChange();
  ActivityHelper::SaveActivity(ID(), /*addGiftFlag=*/true);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_ACTIVITY_STATE_CHANGE, ID());
}

// The else keeps an activity that has just opened from closing in the same call; if its closing
// scene is already finished, the next call closes it. A closed activity is left alone.
void ActivityInfo::CheckState() {
  if (_curState == ActivityState::WaitOpen &&
      HasSceneReached(_activityData->getOpenCon(), ActivityOpenCon::EnterMap, SceneState::Exploring)) {
    SetState(ActivityState::Open);
  } else if (_curState == ActivityState::Open &&
             HasSceneReached(_activityData->getCloseCon(), ActivityCloseCon::CloseMap, SceneState::Finish)) {
    SetState(ActivityState::Close);
  }
}

// Points may be negative: ResetActivity passes the negated score to reach 0. The analytics event
// carries the new total, not the gain.
void ActivityInfo::AddScore(int points) {
  _curScore += points;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_ACTIVITY_SCORE_CHANGE, ID());
  BI::Instance().TraceEvent(BIEvent::kEventscore,
                            BI::MapInfo({{BIKey::kScoreNum, _curScore}, {BIKey::kActivityId, ID()}}));
}

void ActivityInfo::OnBehavior(ActivityBehavior kind, int id, int mapID) {
  if (_curState != ActivityState::Open) return;

  const Ref<ActivityBehaviors> behavior = FindBehavior(kind, id);
  const std::vector<int>& maps = _activityData->getMapIDs();
  if (!behavior || maps.empty()) return;
  // A first map id of 0 lifts the restriction. With maps {12, 13} a gain on map 14 is ignored,
  // while kAnyMap passes in either case.
  if (mapID != kAnyMap && maps.front() != 0 && !CheckMap(mapID)) return;

  AddScore(behavior->getScore());
  ActivityHelper::ActivityAddScore(ID());
}

// The first match in the row's order wins. Behaviour ids without a row of their own are skipped.
Ref<ActivityBehaviors> ActivityInfo::FindBehavior(ActivityBehavior kind, int id) const {
  for (const int behaviorID : _activityData->getActivityBehaviors()) {
    Ref<ActivityBehaviors> row = StaticDataFactory::findActivityBehaviors(behaviorID);
    if (row && row->getBehaviorType() == static_cast<int>(kind) && row->getBehaviorPara(0) == id) return row;
  }
  return nullptr;
}

void ActivityInfo::TryShowItemChange() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  if (_curState != ActivityState::Close || !scene) return;
  for (int i = 1; i < _activityData->getMapIDsCount(); ++i) {
    if (_activityData->getMapIDs(i) == scene->SceneId()) return;
  }

  // The held counts may have changed since the last refresh, so the list is rebuilt before it is
  // counted.
  RefreshChangeDic();
  if (ChangeCnt() > 0) PopTaskManager::NewTask(PopTaskType::TaskActivityChangeItem, {.pint1 = ID()});
}

// Items that the player no longer holds drop out, as the map is rebuilt from nothing. If held
// items 31 and 32 both become currency 5, the result is one entry, 5 with {31, 32}.
void ActivityInfo::RefreshChangeDic() {
  _changeDic.clear();
  for (const int itemID : ItemEx::GetActivityItems(ID())) {
    const Ref<Item> row = StaticDataFactory::findItem(itemID);
    if (row && GameManager::GetItemCnt(itemID) > 0) _changeDic[row->getGiftDropIDs(kCurrencyAt)].push_back(itemID);
  }
}

// The index is checked first because advancing a map iterator past the end is undefined.
int ActivityInfo::GetMoneyIDByIndex(int index) const {
  return IsIndexOf(_changeDic, index) ? std::next(_changeDic.begin(), index)->first : 0;
}

// Seven held at a rate of 3 are worth 21. An item without a row is worth 0.
int ActivityInfo::ChangeValueOf(int itemID) {
  const Ref<Item> row = StaticDataFactory::findItem(itemID);
  return row ? GameManager::GetItemCnt(itemID) * row->getGiftDropIDs(kRateAt) : 0;
}

// The state is saved as its number, so the order of ActivityState must not change. The initial
// score is left out, since import derives it from the saved score.
std::string ActivityInfo::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("i", ID());
  json->ExportPrty("s", static_cast<int>(_curState));
  json->ExportPrty("c", _curScore);
  json->ExportPrty("h", _hasShowItemChange);
  json->ExportPrty("crs", _curReceiveStage);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

// The id under "i" is not read here; ActivityModule has used it to pick this object. A negative
// stage count becomes 0.
void ActivityInfo::ImportFromJson(const JsonNode& node) {
  _curState = static_cast<ActivityState>(node.GetAttributeInt("s"));
  _curScore = node.GetAttributeInt("c");
  _hasShowItemChange = node.GetAttributeBool("h");
  SetReceiveStage(node.GetAttributeInt("crs"));
  UpdateInitScore(_curScore);
}

}  // namespace Tessel
