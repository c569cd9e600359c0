// The two kinds of card on the shop's pages.
#pragma once

#include "game/shop/bank/BankItemVO.h"
#include "game/ui/BaseUIItem.h"

namespace Tessel {

// A product's picture, main item and price.
class BankNormalItemLogic : public BaseUIItem {
 public:
  // Hides the card of a product that is sold out.
  virtual void RefreshUI(const Ref<BankItemVO>& product);
  void HideItem() const { SetActive(false); }

 protected:
  void OnInit() override;
  virtual void OnBuyClick();

  Ref<BankItemVO> _itemVO;
  Handle<Button> _buyBtn;

 private:
  Handle<Image> _icon;
  Handle<Node> _mainItem;
  Handle<Text> _buyBtnTxt;
};

// Adds a package's title, its other contents and the way to their details.
class BankPackageItemLogic : public BankNormalItemLogic {
 public:
  void RefreshUI(const Ref<BankItemVO>& product) override;

 private:
  void OnInit() override;
  void OnEnable() override;
  void OnBuyClick() override;
  void OnInfoClick();
  void UpdateFreeBtnStatus();
  void InitItems();

  Handle<Text> _titleTxt;
  Handle<Node> _newIcon;
  Handle<Node> _items;
  Handle<Node> _itemTemplate;
};

}  // namespace Tessel
