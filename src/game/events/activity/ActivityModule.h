#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class ActivityInfo;
class JsonNode;
enum class ActivityBehavior;
enum class ActivityType;

// Holds the time-limited events, one for each Activity row, moves them through their states and tells them what scores.
class ActivityModule : public BaseGameModule {
 public:
  ActivityModule();

  void InitStaticData();
  void ImportFromJson(const JsonNode* group);
  void OnServerDataLoaded();
  void Dispose() override;
  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void CheckState();

  int ActivityCnt() const { return Count(_allActivityList); }
  Ref<ActivityInfo> FindActivityByIndex(int index) const { return ElementOr(_allActivityList, index); }
  Ref<ActivityInfo> FindActivityByID(int id) const;
  Ref<ActivityInfo> FindOpenActivityByType(ActivityType type) const;
  bool HasActivityOpenByType(ActivityType type) const { return static_cast<bool>(FindOpenActivityByType(type)); }
  Ref<ActivityInfo> GetActivityInfoByMapID(int mapID) const;

  // For the developer panel. The stages that were paid stay paid.
  void ResetActivity(int id);

 private:
  static constexpr int CHECK_GAP = 60000;

  void MapRefresh(int dataId, int64_t tag, IShareableData* data);
  void MissionStateChange(int dataId, int64_t tag, IShareableData* data);
  void UpdateItem(int dataId, int64_t tag, IShareableData* data);
  void Score(ActivityBehavior kind, int id, int mapID);

  std::vector<Ref<ActivityInfo>> _allActivityList;
  bool _ready = false;
  int64_t _nextCheckStamp = 0;
};

}  // namespace Tessel
