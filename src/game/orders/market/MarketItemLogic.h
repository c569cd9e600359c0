#pragma once

#include "game/ui/BaseUIItem.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace Tessel {

class MarketDragIconLogic;
class MarketInfo;

// The card of one building: its price, the copies in storage, or why it cannot be bought.
class MarketItemLogic : public BaseUIItem {
 public:
  static constexpr float kWidth = 259;

  void RefreshUI(int index, const Ref<MarketInfo>& info, const Handle<ScrollRect>& list);
  void ShowArrow() const;
  void CloseTip() const;
  Vec3 DragPos() const;

  void RefreshRed() const;
  // These count the entry as seen: if it is among the first, and if it lies in the list's view.
  void ResetRed() const;
  void ScrollRefreshRed() const;

 private:
  void OnInit() override;
  void HideParts() const;
  void ShowOffer() const;
  void ShowObstacle() const;
  void ShowAnimalCount(int owned) const;
  void ShowOther(const std::string& text) const;
  void OnQueClick();

  Handle<Text> _nameTxt;
  Handle<Text> _cntTxt;
  Handle<Text> _maxTxt;
  Handle<Node> _lockPart;
  Handle<Node> _lockMask;
  Handle<Text> _lockTxt;
  Handle<Text> _needAnimalTxt;
  Handle<Node> _buyPart;
  Handle<Image> _buyIcon;
  Handle<Text> _buyTxt;
  Handle<Node> _otherPart;
  Handle<Text> _otherTxt;
  Handle<RectTransform> _descPart;
  Handle<Node> _normalTipsBg;
  Handle<Node> _leftTipsBg;
  Handle<Text> _descTxt;
  Handle<Image> _icon;
  Handle<Node> _arrow;
  Handle<Node> _redImg;
  Handle<Node> _queBtn;
  Handle<ScrollRect> _scrollRect;
  Handle<MarketDragIconLogic> _iconDragLogic;
  int _index = 0;
  Ref<MarketInfo> _marketInfo;
};

}  // namespace Tessel
