#pragma once

#include "game/production/recipes/DragIcon.h"
#include "game/ui/BaseUIItem.h"

namespace Tessel {

class RecipePlus;
class RecipeRow;
class UIAnimLogic;

// The pointer handler of a seed. A drag either moves the list sideways or becomes a sowing stroke, during which the
// world scans for the fields under the finger.
class CropDragIconLogic : public DragIcon {
 public:
  // Where the seed that was touched last is, in the UI's world space.
  static inline Vec3 DragIconPos;

  void Reset();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // The crop is unlocked.
  bool CanBuy = false;
  Handle<RecipeRow> Row;
  // The space in which distances are measured.
  Handle<Node> ReferParent;
  Action PointerDownCallback;
  Action PointerUpCallback;
  Action RealStartDragCallback;
  Action RealStartMovingCallback;
  // The seed has left the place where the stroke began.
  Action DragOutCallback;

 private:
  void ChooseGesture(const PointerEvent& event, Vec2 distance);
  void StartStroke();

  bool _isDraing = false;
  bool _isMoving = false;
  bool _dragOut = false;
  Vec2 _startDragPos;
};

// A seed in the crop panel. It reports its gestures as data events, with its index as their tag.
class CropItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<RecipePlus>& previous, const Ref<RecipePlus>& recipe, int level, int index, bool animate);
  void ShowOutAnim() const;
  void ResetAnim();
  // Puts the seed back into the cell.
  void ResetIcon() const;

  Ref<RecipePlus> Recipe() const { return _recipe; }
  int ProductID() const;
  std::string IconPath() const;
  Vec3 IconPos() const { return _iconDragLogic->GetNode().Position(); }
  CropDragIconLogic& DragLogic() const { return *_iconDragLogic; }

  // Holds the seed during a stroke, while the panel slides away.
  Handle<Node> DragParent;

 private:
  void OnInit() override;
  void ShowInAnim();
  void OnPointerDown() const;
  void OnPointerUp() const;
  void OnRealStartDrag() const;
  void Report(int dataId) const;

  Handle<Image> _img;
  Handle<CropDragIconLogic> _iconDragLogic;
  Ref<RecipePlus> _recipe;
  int _index = 0;
  Ref<UIAnimLogic> _anim;
};

}  // namespace Tessel
