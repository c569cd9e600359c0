#pragma once

#include <string>
#include <vector>

#include "engine/base/Collections.h"
#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class BaseResource;
class InstructionCollection;
class JsonNode;
class OperaEnv;
class Story;
class StoryInsPack;

// The first number of a Story row's trigger. The second is a mission, a map point's config id or a scene.
enum class StoryTrigger { None, MissionRecieveReward, MissionComplete, Find, MapLoadingOver };

// Decides when a story plays, sends it through the popup queue, and remembers that it was played. While one plays,
// only the top layer of the UI shows. Its end is announced with EVENT_STORY_OVER, tagged with its id.
class StoryMoudle : public BaseGameModule {
 public:
  // Tags of EVENT_OPERA_UI_VISIBLE.
  static constexpr int kHideUI = 0;
  static constexpr int kShowUI = 1;

  StoryMoudle();
  static StoryMoudle& Get();

  void InitData() override;
  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void Dispose() override;

  void ImportFromJson(const JsonNode* node);
  std::string ExportToJson() const;

  // Queues a story. Refused while a map loads, and unless forced when it has been played.
  void PlayStory(int id, bool rightNow);
  bool PlayStory(const Story& row, bool force, bool rightNow);
  // For the popup task, when its turn has come.
  void RealPlayStory(int id, bool force);
  void PreLoadStory(const std::string& name);

  // After a map has loaded: queues an interrupted story, then the scene's own.
  void CheckStory(int sceneId);
  bool LoadingOverHasStory() const { return _loadingOverHasStory; }
  int LoadingOverPlayStoryID() const { return _loadingOverPlayStoryID; }
  // The story that entering the scene would play, or 0.
  int GetNeedPlayStoryID(int sceneId) const;

  bool GetStoryPlayed(int id) const { return _playedStoryDic.contains(id); }
  // Queued last and not finished, or 0.
  int LastPlayStoryID() const { return _lastPlayStoryID; }
  // Started last, even if it is over.
  int StoryID() const;
  Ref<OperaEnv> Opera() const { return _opera; }

  // Has the sprite's item saved when the story ends.
  void AddChangeSprite(int spriteId) { _changedSpriteSets.insert(spriteId); }

 private:
  void MissionStateChange(int dataId, int64_t missionId, IShareableData* data);
  void UnlockMapPoint(int dataId, int64_t configId, IShareableData* data);
  void RequestAll(StoryTrigger trigger, int64_t value);
  void RequestAfterLoading(const Story& row, bool rightNow);
  bool IsPutOffHere(int id) const;

  void OnDataBack(BaseResource& resource);
  bool StandsOnThisMap(const InstructionCollection& instructions) const;
  void PutOff();
  int WaitingForItsMap() const;
  void PlayStory(const StoryInsPack& pack);
  void StoryOver(int dataId, int64_t tag, IShareableData* data);
  void StopCurStory();
  void AbandonCurStory();

  Ref<OperaEnv> _opera;
  Ref<Story> _currentStoryData;
  OrderedSet<int> _playedStoryDic;
  OrderedSet<int> _changedSpriteSets;
  // Story → the scenes whose map lacks a point that it stands something on.
  OrderedMap<int, OrderedSet<int>> _putOffIn;
  int _lastPlayStoryID = 0;
  int _loadingOverPlayStoryID = 0;
  bool _loadingOverHasStory = false;
  bool _isWaitingForScript = false;
};

}  // namespace Tessel
