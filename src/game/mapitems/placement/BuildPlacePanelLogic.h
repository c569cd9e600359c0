#pragma once

#include "game/ui/BaseUIPanel.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class MapBuilding;
class MarketInfo;
class MSpriteInfo;

// The control bar under an object that is being placed or moved. Whoever opens it has set the source in the UI data
// module and started the edit. Each group below has a source file of its own.
class BuildPlacePanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

  // A preparation for a tutorial step: hides the hand and frees the camera.
  static bool FeederNewHandPrepare4();

 private:
  // What it shows.
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void RefreshCurBuilding();
  void RefreshState();
  void ClickMainUIFun();
  void ShowHideUI(int dataId, int64_t tag, IShareableData* data);
  void RefreshUI(bool onShow);
  void RefreshForMove();
  void RefreshForGift();
  void RefreshForMarket();
  void ShowPrice(const MarketInfo& offer);
  void ShowActions(bool sell, bool store, bool rotate);
  void RefreshBuildState(bool notRefreshNewHand);
  void RefreshHalfImg();
  void OnHalfClick();
  void ClosePanel() { CloseSelf(/*anim=*/false); }

  // What its buttons do.
  void OnOkClick();
  void PlaceFromMarket(bool isLesson);
  void StartNextCopy(const MSpriteInfo& placed);
  void PlaceBomb();
  void FinishMove();
  void PlaceGift();
  void OnCancelClick();
  void CancelEdit();
  void OnRotateClick();
  void OnRecyleClick();
  void OnSellClick();
  void OnSellConfirm();

  // The tutorial's lesson on placing.
  static bool IsPlacingLesson();
  // From the drag that brings the lesson's building out of the market to the tick that places it.
  static bool IsLessonPurchase();
  void RegisterLessons();
  void RefreshNewHand();
  void MoveToLessonSpot();
  // Whether the lesson's tick should fetch what is placed out from behind what hides it: once, since the spot that it
  // is fetched to may be hidden too.
  bool IsOutOfSight() const;
  static bool IsUnderTheWords();
  void BringOutFromUnderTheWords();

  Handle<RectTransform> _menuGrid;
  Handle<Node> _sellMenu;
  Handle<Node> _storeMenu;
  Handle<Node> _rotateMenu;
  Handle<Image> _okImg;
  Handle<Node> _buyGrid;
  Handle<HorizontalLayoutGroup> _priceGrid;
  Handle<Text> _buyTxt;
  Handle<Image> _priceIcon;
  Handle<Text> _priceTxt;
  Handle<Text> _cntTxt;
  Handle<Node> _titleImg;
  Handle<Image> _halfImg;
  int _showDelay = 0;  // Milliseconds until the tutorial may point at the panel.
  bool _isFetchedIntoSight = false;
};

}  // namespace Tessel
