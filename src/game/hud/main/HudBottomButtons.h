#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/hud/main/HudSection.h"

namespace Tessel {

class MainUIStatePara;
class SceneInfo;

// The buttons along the bottom edge: their places, their slides in and out, their marks, and the arrow with which a
// how-to-get search points at one. What the bomb's button does is `HudBomb`.
class HudBottomButtons : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  void OnFrameUpdate(int delta);
  void ApplyState(const MainUIStatePara& state, const SceneInfo& scene);
  // Closes the gaps that locked functions leave.
  void RefreshMarketBtn();
  void RefreshGiftRed();
  void AutoHideArrow();
  // In world space, even while the button is sunk or sliding.
  Vec3 RestPosOf(const Node& button) const;

 private:
  struct Slider {
    Handle<Node> button;
    float restY;
    float showSeconds;
    float showDelay;
    float hideDelay;
    TweenHandle tween = {};

    void JumpTo(float y) const;
  };

  void OnInit() override;
  void ShowMenuUIHandler();
  void HideMenuUI();
  void RefreshBtnPos();
  void RefreshShopRed();
  void OnPointOut(int tag);
  void AutoShowArrow();

  void OnShopClick();
  void OnMapClick();
  static void OnBackToMainClick();
  static void OnBagClick();
  static void OnGiftBagClick();

  Handle<Node> _shopBtn;
  Handle<Node> _backToMainBtn;
  Handle<Node> _boomBtn;
  Handle<Node> _bagBtn;
  Handle<Node> _giftBagBtn;
  Handle<Node> _mapBtn;
  Handle<Node> _shopRedImg;
  Handle<Text> _shopCntLbl;
  Handle<Node> _giftRedImg;
  Handle<Text> _giftCnt;
  std::vector<Slider> _sliders;
  bool _lastShowFun = true;

  Handle<Node> _arrow;
  std::vector<Handle<Node>> _arrowAnchors;
  // Milliseconds; each is empty while it is not counting.
  std::optional<int> _arrowDelayShowTime;
  std::optional<int> _arrowleftTime;
};

}  // namespace Tessel
