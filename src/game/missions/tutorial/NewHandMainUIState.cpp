/*
 * Decides which parts of the main HUD are switched off while a small step of the tutorial runs.
 * GetState picks a preset by step and small step. Each preset takes a state from Para::Get(),
 * clears the flags it lists and, in some cases, adds a blur.
 */
#include "game/missions/tutorial/NewHandMainUIState.h"

#include <algorithm>

#include "game/hud/MainUIStatePara.h"
#include "game/missions/tutorial/NewHandInfo.h"

namespace Tessel {
namespace {

using Para = MainUIStatePara;

constexpr int kBlurLayer = 4;

// Pointers to members let a preset be a plain list of flags. A flag that is not listed keeps the
// value Para::Get() gave it.
Ref<Para> Hiding(std::initializer_list<bool Para::*> elements) {
  Ref<Para> state = Para::Get();
  state->uiUID = UIPanel::NewHand;
  for (bool Para::*const element : elements) *state.*element = false;
  return state;
}

// Changes the state it is given and returns it, so callers pass one made for this purpose.
Ref<Para> Blurred(Ref<Para> state) {
  state->blur = true;
  state->blurLayer = kBlurLayer;
  return state;
}

}  // namespace

Ref<Para> NewHandMainUIState::GetState(int step, int smallStep) {
  const auto isAt = [=](std::initializer_list<int> smallSteps) {
    return std::ranges::count(smallSteps, smallStep) > 0;
  };
  switch (step) {
    case NewHandID::CLEAR_1:
    case NewHandID::CLEAR_2: return GetShowBagNewHandState();
    case NewHandID::REPAIR_ORDER: return isAt({1}) ? GetShowBagNewHandState() : GetNormalMenuState();
    case NewHandID::MISSION: return isAt({2, 3}) ? GetHideFunAndBlurState() : GetNormalMenuState();
    case NewHandID::PRODUCE: return isAt({2, 3}) ? GetShowFunAndBlurState() : GetNormalMenuState();
    // Small steps 2, 5, 6 and 9 get the blur, 3, 7 and 10 hide the same elements without it, and
    // the others, such as 1 and 4, get the normal menu.
    case NewHandID::MARKET:
      if (isAt({2, 5, 6, 9})) return GetHideFunAndBlurState();
      return isAt({3, 7, 10}) ? GetHideFunState() : GetNormalMenuState();
    case NewHandID::HOUSE: return GetHideAllState();
    case NewHandID::PRODUCE_ASS: return GetShowFunAndBlurState();
    case NewHandID::PLANT_ASS: return GetHideFunState();
    case NewHandID::PHY_ASS: return GetHideFunAndAddBtnAndBlurState();
    // Also covers steps with no case of their own, such as PARTNER.
    default: return GetNormalMenuState();
  }
}

Ref<Para> NewHandMainUIState::GetShowBagNewHandState() {
  return Hiding({&Para::showBomb, &Para::showMarket, &Para::showSet, &Para::showMission, &Para::showAddBtn,
                 &Para::showMap, &Para::showPartnerBtn, &Para::showCandyBtn, &Para::showSurveyBtn});
}

Ref<Para> NewHandMainUIState::GetNormalMenuState() {
  return Hiding({&Para::showOnline});
}

Ref<Para> NewHandMainUIState::GetHideFunState() {
  return Hiding({&Para::showFun, &Para::showOnline, &Para::showSurveyBtn, &Para::showSet});
}

Ref<Para> NewHandMainUIState::GetHideFunAndBlurState() {
  return Blurred(GetHideFunState());
}

Ref<Para> NewHandMainUIState::GetHideFunAndAddBtnAndBlurState() {
  Ref<Para> state = GetHideFunAndBlurState();
  // Added to the blurred preset afterwards, so a change to GetHideFunState carries over to this
  // one too.
  state->showAddBtn = false;
  return state;
}

// Unlike GetHideFunAndBlurState, this leaves showFun and showSet alone.
Ref<Para> NewHandMainUIState::GetShowFunAndBlurState() {
  return Blurred(Hiding({&Para::showOnline, &Para::showSurveyBtn}));
}

Ref<Para> NewHandMainUIState::GetHideAllState() {
  return Hiding({&Para::showFun,         &Para::showAddBtn,         &Para::showDiscountBtn,
                 &Para::showPassportBtn, &Para::showMarket,         &Para::showOnline,
                 &Para::showPartnerBtn,  &Para::showBuff,           &Para::showCandyBtn,
                 &Para::showFaceBookBtn, &Para::showSurveyBtn,      &Para::showGiftBagBtn,
                 &Para::showExpAndPhy,   &Para::showGoldAndDiamond, &Para::showSet,
                 &Para::showMission,     &Para::showSceneMission,   &Para::showMap,
                 &Para::showBag,         &Para::showBomb,           &Para::showFlowerMissionBtn});
}

}  // namespace Tessel
