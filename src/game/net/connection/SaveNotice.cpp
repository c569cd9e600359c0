#include "game/net/connection/SaveNotice.h"

#include <deque>
#include <utility>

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
std::function<SaveNotice::FromServer()> takeFromServer;
bool isServerHere = true;
// The server's refusal that the player was last told of, which a refusal that ends ends.
std::string toldRefusal;

// A refusal is one fault with the change that the server refuses for it, in the same words, so it is told once
// whichever of the two comes first.
void OnRefusal(const SaveNotice::Refusal& refusal) {
  if (refusal.words.empty()) {
    UnsavedProgress::OnStoredAgain(std::exchange(toldRefusal, {}));
    return;
  }
  toldRefusal = refusal.words;
  UnsavedProgress::OnNotStored(refusal.words, refusal.isUntilRestart);
}

}  // namespace

void SaveNotice::Tell(const std::string& words) {
  untold.push_back(words);
}

void SaveNotice::ListenTo(std::function<FromServer()> takeNext, bool isHere) {
  takeFromServer = std::move(takeNext);
  isServerHere = isHere;
  toldRefusal.clear();
}

bool SaveNotice::IsAnyUntold() {
  return !untold.empty();
}

bool SaveNotice::IsSaveHeldHereAlone() {
  return isServerHere && !toldRefusal.empty();
}

void SaveNotice::TakeNews() {
  if (!takeFromServer) return;
  FromServer news = takeFromServer();
  if (news.refusal) OnRefusal(*news.refusal);
  if (!news.words.empty()) Tell(news.words);
}

// The box and its texts come with the downloads; once they are in, it shows over whatever plays, a story too. A save
// written again once its folder or room came back is told with saving that works again, in the same box, once what
// waited is saved.
void SaveNotice::Update() {
  TakeNews();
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
