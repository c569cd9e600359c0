#include "game/net/connection/SaveNotice.h"

#include <deque>

#include "game/framework/gamemanager/GameManager.h"
#include "game/staticdata/Localization.h"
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

// The box and its texts come with the downloads; a story holds it back.
void SaveNotice::Update() {
  if (untold.empty() || !GameManager::HasLoadedData || !FaultBox::CanShow()) return;

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kWrittenAgainTitle);
  box->content = untold.front();
  untold.pop_front();
  FaultBox::Show(box);
}

}  // namespace Tessel
