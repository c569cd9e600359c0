#pragma once

#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Tessel {

// A tip that names a price and pays it at a tap: a frame that pops in and out, around a row of a number and an icon.
class ResourceCostTip : public BaseUIItem, public ISelfAnimatedTipUI {
 public:
  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _frame; }
  Handle<RectTransform> TipPosTran() const override { return _frame->GetRectTransform(); }
  void OnShow() override;
  void OnHide() override;

  void ShowMyInAnim(Action callback) override;
  void ShowMyOutAnim(Action callback) override;
  void StopInAnim() override;
  void StopOutAnim() override;

 protected:
  explicit ResourceCostTip(int currencyId) : _currencyId(currencyId) {}

  void OnInit() override;
  virtual void OnBtnClick() = 0;
  virtual void OnInAnimOver() = 0;

  // Sets both the scale and the opacity. At 1 the tip also comes to the front.
  void SetProminence(float prominence);
  void ShowCost(const std::string& cost);

  Handle<Node> _frame;
  Handle<Image> _backImg;
  Handle<RectTransform> _gridRect;

 private:
  int _currencyId;
  Handle<CanvasGroup> _canvasGroup;
  Handle<Image> _phyImg;
  Handle<Text> _phyLbl;
  float _maxScale = 1;
  bool _isIning = false;
  bool _isOuting = false;
};

}  // namespace Tessel
