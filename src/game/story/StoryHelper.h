#pragma once

namespace Tessel {

// What a story asks of the save and the UI.
class StoryHelper {
 public:
  static void SaveStory();
  // Switches every layer of the UI but the top one.
  static void ShowHideUI(bool show);
  // No story starts behind the loading panel. Logs the refusal.
  static bool IsHeldByLoading(int storyId);
};

}  // namespace Tessel
