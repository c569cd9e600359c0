#pragma once

#include "game/hud/main/HudSection.h"
#include "game/hud/main/RunningCounter.h"

namespace Tessel {

// The level and its bar, physical strength, gold and diamonds. A cost shows at once; a gain when its icon arrives.
class HudCounters : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  void OnFrameUpdate(int delta);
  void Redraw();

  // A currency's icon has arrived. `addCnt` is what it brought, or 0 to catch up with the balance.
  void ShowGain(int moneyId, int addCnt);

  enum class PhyStatus { Low, Usual, Full };
  // Low at 4 or less, even when that is the maximum.
  static PhyStatus GetPhyStatus(int cur, int max);

 private:
  void OnInit() override;
  void ListenToBalances();
  void UpdatePhy();
  void UpdateGold();
  void UpdateDiamond();
  void UpdateAllCurrency();
  void ForceRefreshPhy();
  void RefreshCoinUnreadStatus(int tag);
  void RefreshDiamondUnreadStatus(int tag);
  void OnItemGained();

  void InitExpFillAmount();
  void ReSetExpAnimTarget();
  void UpdateExpAnim(int delta);

  void RefreshPhy();
  void RefreshGold();
  void RefreshDiamond();

  static void OnOpenGoldBankClick();
  static void OnOpenDiamondBankClick();
  static bool MakeWayForBank();

  Handle<Image> _expBar;
  Handle<Text> _levelTxt;
  Handle<Image> _phyBar;
  Handle<Text> _phyTxt;
  Handle<Text> _goldTxt;
  Handle<Text> _diamondTxt;
  Handle<Node> _goldRedIcon;
  Handle<Node> _diamondRedIcon;

  int _curLevel = 0;
  int _tarLevel = 0;
  float _curFillAmount = 0;
  float _tarFillAmount = 0;
  RunningCounter _phy;
  RunningCounter _gold;
  RunningCounter _diamond;
};

}  // namespace Tessel
