/*
 * Offers a lookup from a tutorial step and small step to a main HUD state, along with the presets
 * that the lookup chooses from.
 */
#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MainUIStatePara;

// What the main HUD shows under the tutorial's overlay.
class NewHandMainUIState {
 public:
  // Steps without a rule of their own get GetNormalMenuState.
  static Ref<MainUIStatePara> GetState(int step, int smallStep);

  static Ref<MainUIStatePara> GetShowBagNewHandState();
  static Ref<MainUIStatePara> GetNormalMenuState();
  static Ref<MainUIStatePara> GetHideFunState();
  static Ref<MainUIStatePara> GetHideFunAndBlurState();
  static Ref<MainUIStatePara> GetHideFunAndAddBtnAndBlurState();
  static Ref<MainUIStatePara> GetShowFunAndBlurState();
  static Ref<MainUIStatePara> GetHideAllState();
};

}  // namespace Tessel
