#pragma once

#include <array>
#include <vector>

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class RecipePlus;
class SuperItem;

// One collectible of a set, faint until the player owns it.
class CollectionsMaterialItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const RecipePlus& set, const SuperItem& material);

 private:
  void OnInit() override;

  Handle<Image> _icon;
  Handle<Node> _cntBackImg;
  Handle<Text> _cntTxt;
  Handle<Node> _lightImg;
};

// One set in the list, with its rewards and the button that exchanges it for them.
class CollectionsItemLogic : public BaseUIItem {
 public:
  void RefreshUI(Ref<RecipePlus> set);

 private:
  struct RewardView {
    Handle<Image> icon;
    Handle<Text> count;
  };

  void OnInit() override;
  void RefreshMaterials();
  void RefreshRewards();
  void OnExchangeClick();

  Handle<Node> _itemGrid;
  Handle<Node> _rewardRoot;
  std::array<RewardView, 2> _rewards;
  Handle<Image> _nameBack;
  Handle<Text> _nameTxt;
  Handle<Text> _exchangeCntTxt;
  Handle<Button> _exchangeBtn;
  std::vector<Handle<CollectionsMaterialItemLogic>> _materials;
  Ref<RecipePlus> _set;
};

}  // namespace Tessel
