#pragma once

#include "game/production/recipes/RecipeRow.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class BoxItemLogic;
class CommonHintItemLogic;
class MapItemProduceMachine;
class MyButton;
class ProduceItemLogic;
class RecipePlus;
class RecipeTips;
class UIAnimLogic;

// The panel of the production machine that was tapped last: its slots, its timer and workers, and the row of recipes
// that are dragged onto it. ProducePanelFlow.cpp has the dragging, the start and the finish.
class ProducePanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void BindMachineArea();
  void BindRecipeRow();
  void OnShow() override;
  void Listen();
  void OnInAnim() override;
  void OnHide() override;
  Handle<Node> AnimTran() const override { return _offset; }
  void OnCloseClick();

  bool IsShowAnim() const { return _isShowBeginProduceAnim || _isShowEndProduceAnim; }
  void RefreshUI(bool showWorkingAnim);
  void RefreshProduce();
  void RefreshArrows();
  void RefreshSlot(bool showWorkingAnim = false, bool moveLeft = false);
  void ShowSlotUnlockAnim();
  void RefreshWorker();
  static void OnAddWorkerClick();
  // The machine's preview changed: the slots are redrawn without their working animation.
  void RefreshPreview();
  bool LacksWorkers() const;
  void BlinkAddWorker() const;
  void ResetProductIcon() const;
  static void ShowMachineWorking(bool working);

  // The timer.
  void RefreshLeftTime();
  void CheckStalledTimer(int delta);
  void OnSpeedClick();

  // The tutorial.
  void CheckNewHand();
  int FindGuidedRecipe() const;
  void PrepareGuideHand();

  // From the press on a recipe to its start.
  void MPointDown(int index);
  void MStartDrag();
  void OnDragCheck();
  void MEndDrag(int index);
  void MPointUp();
  void OnCloseTipClick();
  void OnMaterialDown();
  void OnMaterialUp();
  bool CheckCanStart();
  void OfferMaterials(const Ref<RecipePlus>& recipe);
  void BuyMaterials(const Ref<RecipePlus>& recipe);
  void StartProduce(const Ref<RecipePlus>& curRecipe);
  void DropPreview();
  void ShowHint(int textId);

  // The finish.
  void EndAnim();
  void OnEndAnimStep(const std::string& name, UIAnimLogic& anim);
  void ShowProductFly();
  void AfterProductFly();

  Handle<Node> _offset;
  Handle<Button> _maskBtn;
  Handle<Node> _buildingRoot;
  Handle<RectTransform> _bg;
  Handle<RectTransform> _items;
  Handle<Node> _productBoxItem;
  Handle<Image> _productIcon;
  // Where the template puts it, to which it returns after each flight.
  Vec3 _productIconHome{0};
  Handle<Text> _productCount;
  Handle<Text> _titleTxt;
  Handle<Button> _closeBtn;

  Handle<Button> _speedBtn;
  Handle<Text> _needPriceTxt;
  Handle<Node> _inProTimerRoot;
  // Under the timer, for a first slot with nothing in it.
  Handle<Node> _invitation;
  Handle<Image> _timerBar;
  Handle<Text> _inProTimerTxt;

  Handle<Node> _workerRoot;
  Handle<Text> _workerTxt;
  Handle<Node> _redImg;
  Handle<MyButton> _addWorkerBtn;
  Handle<Button> _addWorkerFullBtn;

  Handle<RectTransform> _productListBack;
  Handle<Node> _productBar;
  Handle<Image> _leftArrow;
  Handle<Image> _rightArrow;
  RecipeRow _row;
  Handle<RecipeTips> _tips;

  std::vector<Handle<ProduceItemLogic>> _produceItemLogics;
  std::vector<Handle<BoxItemLogic>> _boxItemLogics;
  Handle<CommonHintItemLogic> _hint;

  Ref<MapItemProduceMachine> _mpm;
  Handle<ProduceItemLogic> _curDragProductItemLogic;
  Ref<RecipePlus> _curDragRecipe;
  int _guideIndex = 0;

  // A full refresh waits for the end of both animations.
  bool _isShowBeginProduceAnim = false;
  bool _isShowEndProduceAnim = false;
  bool _dirty = false;
  // Milliseconds until the timer is redrawn, and for which it has shown no time left.
  int _refreshLeft = 0;
  std::optional<int> _wrongTime;
};

}  // namespace Tessel
