#include "game/hud/main/HudSaveSign.h"

#include "game/net/connection/UnsavedProgress.h"

namespace Tessel {

void HudSaveSign::OnInit() {
  Bind(_sign, "SaveSign");
  BindGuardedButton("SaveSign", UnsavedProgress::ShowBoxAgain);
}

void HudSaveSign::Refresh() {
  const bool isDue = UnsavedProgress::IsSignDue();
  if (_sign->IsActiveSelf() != isDue) _sign->SetActive(isDue);
}

}  // namespace Tessel
