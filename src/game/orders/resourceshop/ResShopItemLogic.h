#pragma once

#include "game/ui/BaseUIItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class ResourceShop;

// One offer of the resource shop, or an empty cell that fills up its last page.
class ResShopItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<ResourceShop>& row);

 private:
  void OnInit() override;
  void ShowGoods();
  void ShowWorkers();
  void OnClickItem();

  Handle<Node> _buyBtn;
  Handle<Image> _itemImg;
  Handle<Node> _itemDiImg;
  Handle<Image> _workerImg;
  Handle<Text> _numTxt;
  Handle<Text> _priceTxt;
  Handle<Text> _workerTxt1;
  Handle<Text> _workerTxt2;
  Handle<Image> _rootImg;
  Handle<Node> _image;
  Handle<Node> _phyImg;
  Ref<ResourceShop> res;
};

}  // namespace Tessel
