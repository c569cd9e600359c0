/*
 * Hands out pooled records of what the HUD may show and fills them from presets. A record is reset
 * to everything shown, then a preset switches flags off and sets the backdrop, and the caller's
 * panel details go in last. Recyle resets the record again before it returns to the pool.
 */
#include "game/hud/MainUIStatePara.h"

#include "game/framework/containers/ObjectPool.h"

namespace Tessel {
namespace {

constexpr int kBlurBelowCounters = 5;
constexpr int kBlurAboveCounters = 9;

// Zero means no backdrop. A new preset with blur needs a case here, or it falls to the default and
// gets none.
int BlurLayerOf(MainUIState preset) {
  switch (preset) {
    case MainUIState::HideFunAndBlur:
    case MainUIState::HideFunAndAddBtnAndBlur:
    case MainUIState::NormalAndBlurUp: return kBlurBelowCounters;
    case MainUIState::NormalAndBlur: return kBlurAboveCounters;
    default: return 0;
  }
}

}  // namespace

Ref<MainUIStatePara> MainUIStatePara::Get() {
  Ref<MainUIStatePara> record = ObjectPool<MainUIStatePara>::Shared().Get();
  record->Reset();
  return record;
}

// The two bools sit side by side and swap without a compile error: the first is for the closing
// animation, the second for the tap.
Ref<MainUIStatePara> MainUIStatePara::Get(MainUIState mainUIState, UIPanel uiID, bool closeAnim, bool clickCloseUI) {
  Ref<MainUIStatePara> record = Get();
  record->ApplyPreset(mainUIState);
  record->uiUID = uiID;
  record->closeUIShowAnim = closeAnim;
  record->clickBlurCloseUI = clickCloseUI;
  return record;
}

void MainUIStatePara::Recyle(const Ref<MainUIStatePara>& record) {
  if (!record) return;
  record->Reset();
  ObjectPool<MainUIStatePara>::Shared().Recyle(record);
}

// Flags are only ever switched off here, so the record must be freshly reset.
// HideFunAndAddBtnAndBlur, for example, hides the functions and the add buttons and sets layer 5.
void MainUIStatePara::ApplyPreset(MainUIState preset) {
  using enum MainUIState;
  if (preset == HideFun || preset == HideFunAndLv || preset == HideFunAndBlur || preset == HideFunAndAddBtnAndBlur) {
    HideFunctions();
  }
  if (preset == HideFunAndLv) showExpAndPhy = false;
  if (preset == HideFunAndAddBtnAndBlur) showAddBtn = false;
  if (preset == HideAll) HideEverything();

  blurLayer = BlurLayerOf(preset);
  blur = blurLayer != 0;
}

void MainUIStatePara::HideFunctions() {
  showFun = showOnline = showSurveyBtn = showSet = showPassportBtn = false;
}

// Together with HideFunctions this clears every show flag. A flag added to the class must be added
// here too, or it stays on under HideAll.
void MainUIStatePara::HideEverything() {
  HideFunctions();
  showExpAndPhy = showGoldAndDiamond = showAddBtn = showBuff = false;
  showMission = showSceneMission = showFlowerMissionBtn = false;
  showMap = showBag = showBomb = showMarket = showGiftBagBtn = false;
  showPartnerBtn = showCandyBtn = showFaceBookBtn = showDiscountBtn = false;
}

}  // namespace Tessel
