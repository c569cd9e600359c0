#pragma once

#include <vector>

#include "game/hud/main/HudSection.h"
#include "game/hud/main/MainUIMenuSortLogic.h"

namespace Tessel {

class BuffItemLogic;
class MainUIStatePara;
class PassportIconLogic;

// The two side menus, with the entrances of the companion, the candy jar, the offers and the season passes, and the row
// of buffs. The left menu's three gifts are `HudGifts`.
class HudMenus : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  void OnSceneEntered();
  void ApplyState(const MainUIStatePara& state);
  void RefreshCandyProgress();
  void RefreshBuffTime();

 private:
  void OnInit() override;
  void RegisterEntries();
  void InitCandyState();
  void InitDiscountState();
  void ShowPartnerBtn();
  void RefreshBuff();
  void RefreshPassport();
  void AddPassportIcon();
  void HidePassportIcon(int dataId);

  static void OnPartnerClick();
  static void OnCandyClick();
  static void OnDiscountClick();

  MainUIMenuSortLogic _sortLogic;
  Handle<Node> _rightMenuGrid;
  Handle<Node> _buffGrid;
  Handle<Node> _partnerBtn;
  Handle<Image> _partnerIcon;
  Handle<Node> _candy;
  Handle<Text> _candyPhyTxt;
  Handle<Node> _discount;
  std::vector<Handle<BuffItemLogic>> _buffItems;
  std::vector<Handle<PassportIconLogic>> _passportItems;
};

}  // namespace Tessel
