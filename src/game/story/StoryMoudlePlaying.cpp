/*
 * Carries one story from its turn in the popup queue to its end. RealPlayStory hides the UI and
 * loads the script, OnDataBack parses it and checks it against the current map, and PlayStory
 * hands it to the player in _opera. StoryOver then records it as played; PutOff instead keeps it
 * for another map, and AbandonCurStory breaks it off. Each way out has to pass through
 * StopCurStory, which ends the popup task and brings the UI back.
 */
#include "engine/base/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/view/MMapView.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/resources/ResConst.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/resources/loading/BaseResource.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Story.h"
#include "game/story/StoryHelper.h"
#include "game/story/StoryMoudle.h"
#include "game/story/editing/StoryInsPack.h"
#include "game/story/player/OperaEnv.h"
#include "game/story/script/BasePlayInstruction.h"
#include "game/story/script/InstructionCollection.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

constexpr int kHudLockAfterStory = 300;

// The name "intro" becomes the key "story/intro.st". With local resources the key is registered
// first, without a checksum, and marked as internal if the package has the file.
void LoadStory(const std::string& name, ResourceLoadedNotify onLoaded) {
  const std::string key = "story/" + name + ".st";
  ResourceExplorer& explorer = TesselGame::GetResourceExplorer();
  if (ResConst::UseAllLocalRes || ResConst::UseLocalConfig) {
    const Ref<BaseResource> resource =
        explorer.RegisterResourceIdx(key, /*md5=*/{}, /*fileSize=*/0, /*version=*/0, DataType::Bin, /*checkMd5=*/false,
                                     {}, /*useSplitPlatform=*/true);
    if (AssetsModule::Get().HasResInPackage(key)) resource->SetStoreage(ResourceStorage::STOREAGE_INTERNAL);
  }
  explorer.ApplyResource(key, std::move(onLoaded));
}

void CalmTheMap() {
  if (const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo()) scene->ClearAllMainPlayerActions();

  const Handle<MMapView> view = MapHelper::CurMap();
  if (!view) return;

  for (const PointType type : {PointType::Point, PointType::OnlyLight, PointType::Arrow, PointType::Ring}) {
    view->HideOnePoint(type);
  }
}

}  // namespace

void StoryMoudle::PreLoadStory(const std::string& name) {
  LoadStory(name, {});
}

void StoryMoudle::RealPlayStory(int id, bool force) {
  const Ref<Story> row = StaticDataFactory::findStory(id);
  if (!row) return StopCurStory();

  // Checked again at the story's turn: CheckStory can request one story twice, as the interrupted
  // one and as the scene's own, before it counts as played.
  if (!force && GetStoryPlayed(id)) {
    Debug::Log(Format("已经播放过的剧情ID=={0}", id));
    return StopCurStory();
  }
  if (StoryHelper::IsHeldByLoading(id)) return StopCurStory();

  _currentStoryData = row;
  _isWaitingForScript = true;
  BroadcastData(GameEvents::EVENT_OPERA_UI_VISIBLE, kHideUI);
  LoadStory(row->getStoryPath(), {this, &StoryMoudle::OnDataBack});
}

// A script that cannot be read leaves its story unfinished, so it is tried again after the next map load.
void StoryMoudle::OnDataBack(BaseResource& resource) {
  const std::string text = resource.Text();
  resource.Dispose();
  // The flag is clear after AbandonCurStory, which has already restored the UI, so a late script
  // is dropped without another StopCurStory.
  if (!std::exchange(_isWaitingForScript, false)) return;
  if (text.empty()) return StopCurStory();

  InstructionCollection instructions;
  try {
    instructions.loadScript(text);
  } catch (const JsonSyntaxError& error) {
    Debug::LogError(Format("the script of story {0} is damaged: {1}", StoryID(), error.what()));
    return StopCurStory();
  }

  if (!StandsOnThisMap(instructions)) return PutOff();

  StoryInsPack pack;
  pack.importInstructions(instructions);
  PlayStory(pack);
}

// Every point of every instruction must be on the map. A script without points passes, even when
// no map is loaded.
bool StoryMoudle::StandsOnThisMap(const InstructionCollection& instructions) const {
  const Ref<MMapInfo> map = MapHelper::CurMapData();
  for (const Ref<BasePlayInstruction>& instruction : instructions.Items()) {
    for (const int point : instruction->MapPoints()) {
      if (!map || !map->FindFuncPointById(point)) return false;
    }
  }
  return true;
}

// Entries of _putOffIn stay after their story has played, so played ones are passed over; 0 means
// that none waits.
int StoryMoudle::WaitingForItsMap() const {
  for (const auto& [id, scenes] : _putOffIn) {
    if (!GetStoryPlayed(id)) return id;
  }
  return 0;
}

// A story whose characters stand on another map waits for it, as one cut short by the game's end does: it stays the
// last story asked for, and the map-loading check of that map asks for it again.
void StoryMoudle::PutOff() {
  const int id = StoryID();
  Debug::Log(Format("story {0} waits for the map that its points are on", id));
  // Story 12 put off in scene 3 is refused there by IsPutOffHere, while CheckStory in scene 4 can
  // queue it as the last story.
  _putOffIn[id].insert(GameManager::CurSceneID());
  _lastPlayStoryID = id;
  StoryHelper::SaveStory();
  StopCurStory();
  BroadcastData(GameEvents::EVENT_STORY_PUT_OFF, id);
}

void StoryMoudle::PlayStory(const StoryInsPack& pack) {
  CalmTheMap();
  _changedSpriteSets.clear();

  _opera->reset();
  pack.exportInstructions(&_opera->Script().Instructions(), /*clone=*/true);
  _opera->play();

  UICollection::GetIns().OpenUI(UIPanel::StoryMask, /*anim=*/false);
  UICollection::GetIns().OpenUI(UIPanel::MistHint, /*anim=*/false);
  BI::Instance().TraceEvent(BIEvent::kStorybegin, {{BIKey::kStoryId, StoryID()}});
}

void StoryMoudle::StoryOver(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  const Ref<Story> row = _currentStoryData;
  if (!row) return;

  // It may name a later story, which is still waiting in the queue. A story that waits for its map is named again.
  const int id = row->getId();
  // Recorded before WaitingForItsMap is asked: a story that was once put off would otherwise be
  // named again although it has played.
  _playedStoryDic.insert(id);
  // If story 5 ends while 8 is queued, the last id stays 8. When 8 ends, it becomes a story that
  // waits for its map, or 0.
  if (_lastPlayStoryID == id) _lastPlayStoryID = WaitingForItsMap();
  SceneTipsManager::SetPosDirty(/*rightNow=*/false);
  StoryHelper::SaveStory();

  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  if (scene) scene->RemoveAllStoryNpc();
  MapItemHelper::StoryOverSaveMapItem(_changedSpriteSets);
  StopCurStory();
  if (scene && !row->getMainplayerChange().empty()) scene->ChangeMainPlayer(Join(row->getMainplayerChange(), ""), id);

  BI::Instance().TraceEvent(BIEvent::kStorycomplete, {{BIKey::kStoryId, id}});
  GameManager::GetUIDataModule().LockMainUI(kHudLockAfterStory);
  // Sent last, when the story counts as played and its popup task has been ended.
  BroadcastData(GameEvents::EVENT_STORY_OVER, id);
}

// Common exit of finished, refused and broken-off stories. It leaves the played ids and
// _lastPlayStoryID alone, so a story that did not finish can be asked for again.
void StoryMoudle::StopCurStory() {
  PopTaskManager::EndCurrent(PopTaskType::TaskStory);
  UICollection::GetIns().CloseUI(UIPanel::StoryMask, /*anim=*/false);
  UICollection::GetIns().CloseUI(UIPanel::MistHint, /*anim=*/false);
  StoryHelper::ShowHideUI(true);
}

// A new login in the middle of a story. The save still names it, so it will start over.
void StoryMoudle::AbandonCurStory() {
  // Returns if no script is awaited and none plays. The exchange also clears the flag, so that
  // OnDataBack ignores a script that arrives later.
  if (!std::exchange(_isWaitingForScript, false) && !_opera->IsPlaying()) return;

  _opera->Abandon();
  // StopCurStory closes only the mask and the mist hint, so the other panels are closed here.
  for (const UIPanel panel : {UIPanel::AVG, UIPanel::Conversation, UIPanel::Choose, UIPanel::ChooseDetail,
                              UIPanel::ScreenText, UIPanel::Video, UIPanel::ShowPicture}) {
    UICollection::GetIns().CloseUI(panel, /*anim=*/false);
  }
  if (const Handle<MMapView> view = MapHelper::CurMap()) view->SetScreenLightActive(false);
  GameManager::GetUIDataModule().WaitForClick = false;
  StopCurStory();
}

}  // namespace Tessel
