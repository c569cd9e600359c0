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

constexpr int kTitle = 340935;

// Oldest first.
std::deque<std::string> untold;
std::function<std::string()> takeFromServer;

}  // namespace

void SaveNotice::Tell(const std::string& words) {
  untold.push_back(words);
}

void SaveNotice::ListenTo(std::function<std::string()> takeNext) {
  takeFromServer = std::move(takeNext);
}

bool SaveNotice::IsAnyUntold() {
  return !untold.empty();
}

// The box and its texts come with the downloads; a story holds it back. A save written again once its folder or room
// came back is told with saving that works again, in the same box, once what waited is saved.
void SaveNotice::Update() {
  if (takeFromServer) {
    if (std::string words = takeFromServer(); !words.empty()) Tell(words);
  }
  if (untold.empty() || !GameManager::HasLoadedData || !FaultBox::CanShow()) return;
  if (UnsavedProgress::IsSaveRefused()) return;
  const bool isRecoveryUntold = UnsavedProgress::IsRecoveryUntold();
  if (isRecoveryUntold && !TransactionManagerNew::IsIdle()) return;

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kTitle);
  box->content = untold.front();
  if (isRecoveryUntold) box->content += "\n\n" + UnsavedProgress::TakeRecoveryNews();
  untold.pop_front();
  FaultBox::Show(box);
}

}  // namespace Tessel
