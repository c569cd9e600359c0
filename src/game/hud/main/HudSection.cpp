/*
 * Gives the HUD's sections their shared groundwork for finding nodes, binding buttons, listening
 * to events and refusing features. Clicks and subscriptions go through the one _hud, so guarded
 * buttons exclude each other even across sections.
 */
#include "game/hud/main/HudSection.h"

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/main/MainUIPanelLogic.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {

void HudSection::Init() {
  // The root has to be set before OnInit, which looks up nodes by name.
  SetRoot(*_hud.Root(), _hud.Root()->Name());
  OnInit();
}

Handle<Button> HudSection::BindGuardedButton(std::string_view name, const Action& onClick) {
  return BindButton(name, {this, [this, onClick] {
                             if (_hud.TakeClick()) onClick();
                           }});
}

void HudSection::Listen(std::initializer_list<int> dataIds, const Action& listener) {
  _hud.RefreshWhileShown(dataIds, listener);
}

void HudSection::ListenForTag(int dataId, const Callback<void(int tag)>& listener) {
  // Passes on only the tag, narrowed to int, so it suits events whose tag fits one.
  const ShareableDataListener withTag(
      [listener](int, int64_t tag, IShareableData*) { listener(static_cast<int>(tag)); });
  _hud.ListenWhileShown(dataId, withTag);
}

bool HudSection::RefuseIfOff(bool isOff) {
  if (isOff) GameManager::ShowFunCloseBox();
  return isOff;
}

void HudSection::CheckEditAndPlant() {
  SceneTipsManager::TryHideAllTips();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_CLICK_MAIN_UI_FUN);
}

}  // namespace Tessel
