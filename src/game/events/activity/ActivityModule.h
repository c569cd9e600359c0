#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

enum class ActivityType;
class JsonNode;
class ActivityInfo;

// The time-limited events.
// TODO(events)
class ActivityModule : public BaseGameModule {
 public:
  ActivityModule() { _moduleId = GameModule::Activity; }

  void InitStaticData() {}
  void OnServerDataLoaded() {}
  Ref<ActivityInfo> GetActivityInfoByMapID(int mapID) const { return nullptr; }
  Ref<ActivityInfo> FindActivityByID(int id) const { return nullptr; }

  void ImportFromJson(const JsonNode* node) {}
  int ActivityCnt() const { return 0; }
  Ref<ActivityInfo> FindActivityByIndex(int index) const { return nullptr; }
  Ref<ActivityInfo> FindOpenActivityByType(ActivityType type) const { return nullptr; }
};

}  // namespace Tessel
