#pragma once

namespace Tessel {

class JsonNode;

// The assistant's guides.
// TODO(missions)
class AssistGuideManager {
 public:
  static void Init() {}

  static void ImportFromJson(const JsonNode* node) {}
  // Must forget all progress: the next account's save may lack this group.
  static void Dispose() {}
  static void StartCheck() {}
  static void DoFrameUpdate(int time, int delta) {}
};

}  // namespace Tessel
