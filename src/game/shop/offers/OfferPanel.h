// What the panels of both kinds of offer, and their cards, have in common.
#pragma once

#include "game/ui/BaseUIItem.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class OfferManager;
struct OfferPackage;

// The frame of the current offer: its title, its character and its countdown.
class OfferPanel : public BaseUIPanel {
 protected:
  explicit OfferPanel(OfferManager& manager) : _manager(manager) {}

  void OnInit() override;
  // Shows the character that suits the number of cards, and makes the cards.
  virtual void UpdateItemLogic() = 0;
  // One view of the character stands beside a single card, the other beside several.
  void UpdateNpcImg(int cardCount);

 private:
  void OnShow() override;
  void OnOutAnim() override;
  Handle<Node> AnimTran() const override { return _panelRoot; }

  OfferManager& _manager;
  Handle<Node> _panelRoot;
  Handle<Text> _titleTxt;
  Handle<Text> _timerTxt;
  Handle<Node> _npc1;
  Handle<Node> _npc2;
};

// One package with its rewards, bonus and prices. The layouts differ only in their templates.
class OfferCard : public BaseUIItem {
 public:
  void RefreshUI(const Ref<OfferPackage>& package);

 protected:
  // `slotNames` are the nodes for the package's slots, any of which a template may lack.
  OfferCard(OfferManager& manager, std::vector<const char*> slotNames);

 private:
  void OnInit() override;
  void InitComponents();
  void InitListeners();
  void OnBuyClick();

  OfferManager& _manager;
  std::vector<const char*> _slotNames;
  Handle<Text> _bonusRateTxt;
  Handle<Text> _bonusDesTxt;
  Handle<Text> _priceTxt;
  Handle<Text> _originalPriceTxt;
  Ref<OfferPackage> _packageVO;
};

}  // namespace Tessel
