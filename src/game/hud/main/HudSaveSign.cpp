#include "game/hud/main/HudSaveSign.h"

#include "engine/ui/Canvas.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/net/connection/UnsavedProgress.h"

namespace Tessel {

void HudSaveSign::OnInit() {
  Bind(_sign, "SaveSign");
  Bind(_canvas, "SaveSign");
  BindGuardedButton("SaveSign", UnsavedProgress::ShowBoxAgain);
}

// A lesson covers the HUD and takes every tap but the one that it asks for, so the sign is lifted over its cover, as
// the lesson lifts what it points at, to be read and tapped; at other times panels lie over it, as over the HUD.
void HudSaveSign::Refresh() {
  const bool isDue = UnsavedProgress::IsSignDue();
  if (_sign->IsActiveSelf() != isDue) _sign->SetActive(isDue);

  const bool isOverLesson = isDue && NewHandManager::IsGuilding();
  if (_canvas->OverridesSorting() != isOverLesson) _canvas->SetOverrideSorting(isOverLesson);
}

}  // namespace Tessel
