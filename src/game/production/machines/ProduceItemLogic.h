#pragma once

#include "game/production/recipes/DragIcon.h"
#include "game/ui/BaseUIItem.h"

namespace Tessel {

class RecipePlus;
class RecipeRow;

// The pointer handler of a recipe's icon. A sideways swipe scrolls the row; a drag upwards lifts the recipe out of it.
class ProduceItemDragLogic : public DragIcon {
 public:
  void Reset();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Vec3 InitPos;
  bool CanProduce = false;
  Handle<RecipeRow> Row;
  Action PointerDownCallback;
  Action PointerUpCallback;
  Action RealStartDragCallback;
  // At every release of a recipe that can be produced, lifted or not, before PointerUpCallback.
  Action EndDragCallback;

 private:
  void ChooseGesture(Vec2 pointer);

  bool _isDraing = false;
  bool _isMoving = false;
  bool _isPressing = false;
  int _curPointerID = 0;
};

// A recipe in the production panel's row. It reports presses and drags as data events, with its index as their tag.
class ProduceItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const RecipePlus& recipe, int level, int index);

  ProduceItemDragLogic& DragLogic() const { return *_dragLogic; }
  Vec3 IconPos() const { return _dragLogic->GetNode().Position(); }

 private:
  void OnInit() override;
  void Report(int dataId) const;
  void ReportDrag(int dataId) const;

  Handle<Image> _img;
  Handle<ProduceItemDragLogic> _dragLogic;
  int _index = 0;
};

}  // namespace Tessel
