#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace Tessel {

enum class PopTaskType;
enum class UIPanel;
struct OfferPackage;
struct TimedOffer;

// Presents the current offer of one kind: its entrance on the HUD, its countdown, its panel and the purchase.
// Both managers live for the whole run.
class OfferManager {
 public:
  virtual ~OfferManager() = default;

  virtual TimedOffer& CurrentOffer() const = 0;
  PopTaskType PopupType() const { return _popupType; }
  bool EntranceBtnVisible() const { return _entranceBtnVisible; }

  // The texts into which the countdown is written.
  void InitDiscountMainTimer(const Handle<Text>& text);
  void InitDiscountPanelTimer(const Handle<Text>& text);

  void Open() const;
  void Close() const;
  bool IsPanelComingIn() const;
  void OnBuyClick(const Ref<OfferPackage>& package);

  // Takes back what was shown to the account that has left.
  virtual void Dispose();

 protected:
  OfferManager(UIPanel panel, PopTaskType popupType, std::string rewardKey);

  // Every second, from the showing of an offer until RemoveTimer.
  virtual void RemainingHandler() = 0;
  // The package's rewards have been granted.
  virtual void OnBought(const OfferPackage& package) = 0;

  void ShowDiscountBtn(bool visible);
  void StartRemainingTimer();
  void RemoveTimer();
  void UpdateTimerTxt() const;
  void QueuePopup() const;

 private:
  void PaySuccess(const OfferPackage& package);

  UIPanel _panel;
  PopTaskType _popupType;
  std::string _rewardKey;
  Handle<Text> _mainTimerTxt;
  Handle<Text> _panelTimerTxt;
  int _remainingTimerId = 0;
  bool _entranceBtnVisible = false;
};

}  // namespace Tessel
