#pragma once

#include "game/Prelude.h"
#include "game/ui/UIIds.h"

namespace Tessel {

enum class MainUIState {
  Normal,
  HideFun,
  HideFunAndLv,
  HideFunAndBlur,
  NormalAndBlur,
  HideFunAndAddBtnAndBlur,
  NormalAndBlurUp,
  HideAll,
};

// What the main HUD may show while a panel is open. A flag only permits an element: it must be unlocked as well.
// Records are pooled, so keep none after removing it from the HUD's stack.
class MainUIStatePara : public Object {
 public:
  // Everything shown, and owned by no panel.
  static Ref<MainUIStatePara> Get();
  static Ref<MainUIStatePara> Get(MainUIState mainUIState, UIPanel uiID, bool closeAnim, bool clickCloseUI);
  static void Recyle(const Ref<MainUIStatePara>& record);
  void Reset() { *this = {}; }

  UIPanel uiUID{};

  bool showExpAndPhy = true;
  bool showGoldAndDiamond = true;
  bool showSet = true;
  bool showMission = true;
  bool showSceneMission = true;
  bool showMap = true;
  bool showBag = true;
  bool showBomb = true;
  bool showMarket = true;
  bool showOnline = true;
  bool showPartnerBtn = true;
  bool showBuff = true;
  bool showCandyBtn = true;
  bool showFaceBookBtn = true;
  bool showSurveyBtn = true;
  bool showGiftBagBtn = true;
  bool showDiscountBtn = true;
  bool showPassportBtn = true;
  bool showFlowerMissionBtn = true;
  // The menus and the bottom buttons.
  bool showFun = true;
  bool showAddBtn = true;

  // A backdrop dims the world and the HUD's zones below the sibling index `blurLayer`.
  bool blur = false;
  int blurLayer = 0;
  // A tap on it closes the owner, with or without its animation.
  bool clickBlurCloseUI = false;
  bool closeUIShowAnim = false;

 private:
  void ApplyPreset(MainUIState preset);
  void HideFunctions();
  void HideEverything();
};

}  // namespace Tessel
