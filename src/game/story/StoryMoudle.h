#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;
class OperaEnv;

// The player's progress in the stories, and the one that is being played.
// TODO(story)
class StoryMoudle : public BaseGameModule {
 public:
  StoryMoudle() { _moduleId = GameModule::Story; }

  Ref<OperaEnv> Opera() const { return nullptr; }
  int StoryID() const { return 0; }

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
  int GetNeedPlayStoryID(int sceneID) const { return 0; }
  void PreLoadStory(const std::string& name) {}
  void CheckStory(int sceneId) {}
  bool LoadingOverHasStory() const { return false; }
  bool GetStoryPlayed(int storyId) const { return false; }
};

}  // namespace Tessel
