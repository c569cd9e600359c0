#pragma once

#include "game/framework/core/ShareableData.h"

namespace Tessel {

// What follows every map entry, in a fixed order. When the entry starts a story, the popups wait for its end.
class MapLoadingOverPopManager {
 public:
  // Once the save has been imported. A second call adds nothing.
  static void Init();
  // Whether the popups of the current map entry have been dealt with.
  static bool LoadingDisposeOver() { return _loadingDisposeOver; }

 private:
  static void MapLoadingOver(int dataId, int64_t tag, IShareableData* data);
  static void StoryOver(int dataId, int64_t tag, IShareableData* data);
  static void NoticeAndSign();
  static void ShowFirstEntryPopups();
  static void ShowDiscount();
  static void InitPartner();
  static void ShowActivityChangeItem();

  static inline bool _isFirstIn = true;
  static inline bool _needCheckSignAfterStory = false;
  static inline bool _loadingDisposeOver = false;
};

}  // namespace Tessel
