#pragma once

#include <string>

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class ItemFlyTaskNew;
class UIAnimLogic;

// A pooled icon that flies across the screen, and the flights that it can make on its own.
class FlyItemLogic : public BaseUIItem {
 public:
  static constexpr int kIconSize = 125;

  // Readies it for a flight. `size` counts without `setNative`; the text is not shown.
  void RefreshUI(const std::string& icon, bool setNative, int size, const std::string& showText);

  // Bounces once and flies to a position in its parent's space.
  void ShowFlyAnim(Vec3 tagPos, Action callback);
  // Sinks and fades.
  void ShowDownDisapper(Action callback);
  // Drops into the ground like a seed.
  void ShowCropDownAnim(Action callback);
  // Shows the trail.
  void ShowTuoWei();
  void CleanAnim();

 private:
  void OnInit() override;
  void FlyAlongCurve(Vec3 tagPos, const Action& callback);
  void BounceAndFly(Vec3 tagPos, Action callback);

  Handle<Image> _itemImg;
  Handle<Node> _tuowei;
  Handle<Text> _numbers;
  Ref<ItemFlyTaskNew> _flyTask;
  Ref<UIAnimLogic> _flyAnim;
};

}  // namespace Tessel
