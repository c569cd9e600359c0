#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class LevelUnlockInfo;
class UIAnimLogic;

// One thing that a new level brings: a reward, something new, or room for more of a building.
class AwardItemLogic : public BaseUIItem {
 public:
  // Cells pop in one after another in the order of `idx`. Without an entry the cell hides.
  void RefreshUI(const Ref<LevelUnlockInfo>& info, int idx);

 private:
  void OnInit() override;
  void ShowEntry();
  void PlayAnim();
  void OnAnimOver(const std::string& name, UIAnimLogic& logic);
  void OnClickItem();

  Handle<Node> _offset;
  Handle<Image> _itemImg;
  Handle<Text> _numTxt;
  Handle<Text> _descTxt;
  Handle<Image> _blinkImg;
  Ref<LevelUnlockInfo> _unlockInfo;
  int _index = 0;
  Vec3 _initPos;
};

// A page of eight award cells.
class AwardItemPageLogic : public BaseUIItem {
 public:
  void RefreshUI(const std::vector<Ref<LevelUnlockInfo>>& infos, int page);

 private:
  void OnInit() override;

  std::vector<Handle<AwardItemLogic>> _items;
};

}  // namespace Tessel
