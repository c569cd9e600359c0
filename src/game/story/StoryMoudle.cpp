/*
 * Chooses which stories to play and keeps the record of the played ones. Mission changes, unlocked
 * map points and a loaded map each look up the Story rows with a matching trigger; PlayStory then
 * refuses the story, or names it in _lastPlayStoryID, saves, and queues a popup task. That task
 * later calls RealPlayStory, and EVENT_OPERA_OVER leads to StoryOver. InitData has to run first,
 * as it registers the listeners.
 */
#include "game/story/StoryMoudle.h"

#include "engine/base/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Story.h"
#include "game/story/StoryHelper.h"
#include "game/story/player/OperaEnv.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

const ModuleRegistration<StoryMoudle> kRegistration(GameModule::Story);

// Filters a copy of the sheet's rows: a row stays if its trigger begins with this kind and value,
// such as 4 and a scene's id for MapLoadingOver.
std::vector<Ref<Story>> StoriesOf(StoryTrigger trigger, int64_t value) {
  std::vector<Ref<Story>> rows = StaticDataManager::getSheetDatas<Story>();
  std::erase_if(rows, [&](const Ref<Story>& row) {
    return row->getTrigger(0) != static_cast<int>(trigger) || row->getTrigger(1) != value;
  });
  return rows;
}

}  // namespace

StoryMoudle::StoryMoudle() : _opera(MakeRef<OperaEnv>()) {
  _moduleId = GameModule::Story;
  _needFrameUpdate = true;
  _active = true;
}

StoryMoudle& StoryMoudle::Get() {
  return *FindModule<StoryMoudle>(GameModule::Story);
}

void StoryMoudle::InitData() {
  RegisterDataListener(GameEvents::EVENT_MISSION_STATE_CHANGE, {this, &StoryMoudle::MissionStateChange});
  RegisterDataListener(GameEvents::EVENT_UNLOCK_MAP_POINT, {this, &StoryMoudle::UnlockMapPoint});
  RegisterDataListener(GameEvents::EVENT_OPERA_OVER, {this, &StoryMoudle::StoryOver});
  RegisterDataListener(GameEvents::EVENT_OPERA_UI_VISIBLE,
                       [](int, int64_t tag, IShareableData*) { StoryHelper::ShowHideUI(tag == kShowUI); });
}

void StoryMoudle::DoFrameUpdate(int64_t currentTime, int delta) {
  _opera->onFrame(currentTime, delta);
}

void StoryMoudle::Dispose() {
  AbandonCurStory();
  _playedStoryDic.clear();
  _putOffIn.clear();
  _lastPlayStoryID = 0;
}

// Without a "story_data" block the state stays as it was. Ids are added to those already held;
// Dispose is what empties them.
void StoryMoudle::ImportFromJson(const JsonNode* node) {
  const Ref<JsonNode> block = node ? node->FindChildNode("story_data") : nullptr;
  if (!block) return;

  // "3;7;" gives 3 and 7; a part that is no number is skipped.
  for (const std::string& part : Split(block->GetAttributeString("c"), ';')) {
    if (const std::optional<int> id = TryParseInt(part)) _playedStoryDic.insert(*id);
  }
  _lastPlayStoryID = block->GetAttributeInt("lps");
}

// Writes the two attributes that ImportFromJson reads, but not the "story_data" name around them,
// which is left to the caller.
std::string StoryMoudle::ExportToJson() const {
  std::string played;
  for (const int id : _playedStoryDic) played += std::to_string(id) + ';';

  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("c", played);
  json->ExportPrty("lps", _lastPlayStoryID);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

int StoryMoudle::StoryID() const {
  return _currentStoryData ? _currentStoryData->getId() : 0;
}

// A story named last but not yet played goes first, as in CheckStory; otherwise the scene's first
// unplayed row is taken. Nothing is queued or saved.
int StoryMoudle::GetNeedPlayStoryID(int sceneId) const {
  if (StaticDataFactory::findStory(_lastPlayStoryID) && !GetStoryPlayed(_lastPlayStoryID)) return _lastPlayStoryID;

  for (const Ref<Story>& row : StoriesOf(StoryTrigger::MapLoadingOver, sceneId)) {
    if (!GetStoryPlayed(row->getId())) return row->getId();
  }
  return 0;
}

void StoryMoudle::MissionStateChange(int /*dataId*/, int64_t /*missionId*/, IShareableData* data) {
  const auto* mission = dynamic_cast<BaseMissionInfo*>(data);
  if (!mission) return;

  if (mission->State() == MissionState::Complete) {
    RequestAll(StoryTrigger::MissionComplete, mission->MissionID());
  } else if (mission->State() == MissionState::Claimed) {
    RequestAll(StoryTrigger::MissionRecieveReward, mission->MissionID());
  }
}

void StoryMoudle::UnlockMapPoint(int /*dataId*/, int64_t configId, IShareableData* /*data*/) {
  RequestAll(StoryTrigger::Find, configId);
}

void StoryMoudle::RequestAll(StoryTrigger trigger, int64_t value) {
  for (const Ref<Story>& row : StoriesOf(trigger, value)) PlayStory(*row, /*force=*/false, /*rightNow=*/false);
}

void StoryMoudle::CheckStory(int sceneId) {
  _loadingOverHasStory = false;
  // Looked up before the scene's stories are queued, since each of those overwrites
  // _lastPlayStoryID.
  if (const Ref<Story> interrupted = StaticDataFactory::findStory(_lastPlayStoryID)) {
    RequestAfterLoading(*interrupted, /*rightNow=*/false);
  }
  for (const Ref<Story>& row : StoriesOf(StoryTrigger::MapLoadingOver, sceneId)) {
    RequestAfterLoading(*row, /*rightNow=*/true);
  }
}

void StoryMoudle::RequestAfterLoading(const Story& row, bool rightNow) {
  if (!PlayStory(row, /*force=*/false, rightNow)) return;

  // With several stories the id is that of the last one queued. When none is queued the id keeps
  // its old value, so ask _loadingOverHasStory first.
  _loadingOverHasStory = true;
  _loadingOverPlayStoryID = row.getId();
}

void StoryMoudle::PlayStory(int id, bool rightNow) {
  const Ref<Story> row = StaticDataFactory::findStory(id);
  if (!row) return Debug::LogError(Format("播放了一个不存在的剧情ID={0}", id));

  PlayStory(*row, /*force=*/false, rightNow);
}

bool StoryMoudle::IsPutOffHere(int id) const {
  const auto scenes = _putOffIn.find(id);
  return scenes != _putOffIn.end() && scenes->second.contains(GameManager::CurSceneID());
}

// True means that a popup task was queued. Forcing skips only the check for played stories; the
// loading panel and a scene where the story was put off still refuse it.
bool StoryMoudle::PlayStory(const Story& row, bool force, bool rightNow) {
  if (!force && GetStoryPlayed(row.getId())) return false;
  if (StoryHelper::IsHeldByLoading(row.getId())) return false;
  if (IsPutOffHere(row.getId())) {
    // Still named as the last story, so that CheckStory asks for it again on another map.
    _lastPlayStoryID = row.getId();
    StoryHelper::SaveStory();
    return false;
  }

  // Saved first, so that a story that is cut short plays again at the next start.
  _lastPlayStoryID = row.getId();
  StoryHelper::SaveStory();
  // A true force becomes 1, the value that PopTaskStory compares with.
  PopTaskManager::NewTask(PopTaskType::TaskStory, {.pint1 = row.getId(), .pint2 = force, .rightNow = rightNow});
  return true;
}

}  // namespace Tessel
