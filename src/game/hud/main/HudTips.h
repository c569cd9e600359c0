#pragma once

#include "game/hud/main/HudSection.h"

namespace Tessel {

class UIAnimTemplateBase;

// The tips under the experience and strength bars, and the three ways to buy strength from them.
class HudTips : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  void RefreshRecovePhyTime();
  // At once: what they say is out of date when the counter moves.
  void HidePhyTips();

 private:
  class Tip {
   public:
    void Open();
    void Close();
    void Hide();

    Handle<Node> node;

   private:
    Ref<UIAnimTemplateBase> _animation;
  };

  void OnInit() override;
  void OnOpenExpTip();
  void OnOpenPhyTip();
  void ShowBuyPhyTip(int needPhy);
  void HideBuyPhyTip();
  void CloseTip();

  void OnBuyPhy();
  static void OnRefillPhy();
  static void OnQuickBuyPhy();
  static void OnOpenResourceShop();

  Tip _expTip;
  Tip _phyTip;
  Tip _fullPhyTip;
  Tip _needPhyTip;
  Handle<Text> _expTipTxt;
  Handle<Text> _timerTxt;
  Handle<Text> _quickPhyTxt;
  Handle<Text> _refillPriceTxt;
  Handle<Text> _quickPriceTxt;
  Handle<Text> _fullPhyTxt;
  Handle<Text> _needPhyTxt;
  Handle<Text> _needPriceTxt;
  // The total that the last request asked for.
  int _needPhy = 0;
};

}  // namespace Tessel
