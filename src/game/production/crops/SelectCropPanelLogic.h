#pragma once

#include "game/production/recipes/RecipeRow.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class CropItemLogic;
class MapItemPlant;

// The seeds for the empty field that was tapped last. A seed dragged over that field sows it, and then every empty
// field of its kind that the finger passes.
class SelectCropPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t /*time*/, int delta) override { _row.OnFrameUpdate(delta); }

 private:
  void OnInit() override;
  void OnShow() override;
  bool IsOvertaken() const;
  void Listen();
  void OnHide() override;
  void OnVisableChange() override;

  void RefreshUI();
  void RefreshItems(int count);
  void RefreshArrows();
  void LightField(bool light) const;

  void ScanMapObj();
  void GoldNotEnough();
  void CropDragEnd();
  void ResetCropUI();
  void ResetUI();
  void CloseClick();
  // The panel closes when it has slid out and has been told to close, whichever comes last.
  void ShowMyOutAnim(bool close);
  void AfterMyOutAnim();
  void StopAnims();

  void CheckNewHand();
  void GuideToCrop(int productId);

  Handle<RectTransform> _backImg;
  Handle<RectTransform> _cropList;
  Handle<Node> _cropGrid;
  Handle<Image> _leftImage;
  Handle<Image> _rightImage;
  Handle<Node> _dragParent;
  RecipeRow _row;
  std::vector<Handle<CropItemLogic>> _cropItemList;
  Ref<UIAnimTemplateBase> _myInAnim;
  Ref<UIAnimTemplateBase> _myOutAnim;

  Ref<MapItemPlant> _mp;
  bool _hasMainUIState = false;
  bool _goldNotEnough = false;
  bool _isOuting = false;
  bool _isHiding = false;
  bool _canClose = false;
};

}  // namespace Tessel
