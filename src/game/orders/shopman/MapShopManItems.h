#pragma once

#include "engine/scene/Node.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class MapItemShopMan;
class MapShopManInfo;
class MaterialItemLogic;
class RecipePlus;

// The count and icon of each of a recipe's first two products.
class ShopManProducts {
 public:
  // The names take the product's number.
  void Bind(const UIView& view, std::string_view numName, std::string_view iconName);
  void Show(const Ref<RecipePlus>& recipe) const;

 private:
  std::array<Handle<Text>, 2> _nums;
  std::array<Handle<Image>, 2> _icons;
};

// One exchange of the shop keeper. It hides once it is made or has run out.
class MapShopManItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<MapItemShopMan>& shopMan, const Ref<MapShopManInfo>& info, bool isShowBox);
  void OnFindItem();
  static void AfterRewardAnim();

 private:
  void OnInit() override;
  void InitProducts(const Ref<RecipePlus>& recipe);
  void RefreshMaterial(const RecipePlus& recipe);
  void OnClickItem();

  Handle<Node> _specialBg;
  Handle<Node> _normalAwardBg2;
  Handle<Node> _specialAwardBg2;
  ShopManProducts _products;
  Handle<Image> _exchangeImg;
  Handle<Node> _btnDesc;
  Handle<Node> _btnDescGray;
  Handle<MaterialItemLogic> _mitem;
  Ref<MapShopManInfo> po;
  Ref<MapItemShopMan> _shopMan;
};

// The bubble over the shop keeper while there is something to exchange or collect.
class MapShopManTipItemLogic : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return Root(); }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnInit() override;
  void OnBtnClick();

  Handle<Node> _backImg;
  Handle<MapItemShopMan> _ma;
};

}  // namespace Tessel
