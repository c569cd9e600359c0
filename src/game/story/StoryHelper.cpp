/*
 * Carries out small requests of the story code: it sends the save transaction, shows or hides UI
 * layers, and tells whether the loading panel holds a story back.
 */
#include "game/story/StoryHelper.h"

#include "engine/base/Text.h"
#include "game/framework/log/Debug.h"
#include "game/transactions/progress/ProgressTransactions.h"
#include "game/ui/UICollection.h"

namespace Tessel {

void StoryHelper::SaveStory() {
  SendTransaction<TransactionStory>();
}

void StoryHelper::ShowHideUI(bool show) {
  // A layer left out of this list keeps its state during a story.
  for (const UIOrder layer : {UIOrder::Map, UIOrder::Back, UIOrder::Pop, UIOrder::Tip}) {
    if (show) {
      UICollection::GetIns().ShowUIRoot(layer);
    } else {
      UICollection::GetIns().HideUIRoot(layer);
    }
  }
}

bool StoryHelper::IsHeldByLoading(int storyId) {
  if (!UICollection::GetIns().IsUIShow(UIPanel::Loading)) return false;

  Debug::Log(Format("正在loading 剧情ID=={0}", storyId));
  return true;
}

}  // namespace Tessel
