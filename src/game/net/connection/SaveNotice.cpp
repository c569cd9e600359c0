#include "game/net/connection/SaveNotice.h"

#include <deque>

#include "game/framework/gamemanager/GameManager.h"
#include "game/net/connection/UnsavedProgress.h"
#include "game/staticdata/Localization.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/ui/messagebox/FaultBox.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

constexpr int kWrittenAgainTitle = 340935;

// Oldest first.
std::deque<std::string> untold;

}  // namespace

void SaveNotice::Tell(const std::string& words) {
  untold.push_back(words);
}

bool SaveNotice::IsAnyUntold() {
  return !untold.empty();
}

// The box and its texts come with the downloads; a story holds it back. A save written again once its folder or room
// came back comes with saving that works again, which the same box tells once what waited is saved.
void SaveNotice::Update() {
  if (untold.empty() || !GameManager::HasLoadedData || !FaultBox::CanShow()) return;
  const bool isRecoveryUntold = UnsavedProgress::IsRecoveryUntold();
  if (isRecoveryUntold && !TransactionManagerNew::IsIdle()) return;

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kWrittenAgainTitle);
  box->content = untold.front();
  if (isRecoveryUntold) box->content += "\n\n" + UnsavedProgress::TakeRecoveryNews();
  untold.pop_front();
  FaultBox::Show(box);
}

}  // namespace Tessel
