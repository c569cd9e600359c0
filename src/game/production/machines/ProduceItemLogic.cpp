/*
 * Shows one recipe cell and tells a press, a sideways scroll of the row and an upward or downward
 * drag of the icon apart. ProduceItemDragLogic follows a single pointer and calls back;
 * ProduceItemLogic turns those calls into broadcasts that carry the cell's index. RefreshUI
 * decides whether the recipe can be produced, and a cell that cannot still reports presses and
 * scrolls.
 */
#include "game/production/machines/ProduceItemLogic.h"

#include "engine/ui/Image.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/production/ProductionUtils.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/production/recipes/RecipeRow.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<ProduceItemLogic> kRegistration(UIItem::ProduceItem);

constexpr float kPressedScale = 1.15f;
constexpr float kPressedLift = 20;
// Distances from the cell's centre.
constexpr float kDecidingDistance = 50;
constexpr float kSwipeHalfHeight = 30;
constexpr float kScrollSlack = 20;

}  // namespace

void ProduceItemDragLogic::Reset() {
  _isPressing = false;
  _isDraing = false;
  _isMoving = false;
  GetNode().SetLocalPosition(InitPos);
  GetNode().SetLocalScale(Vec3(1));
  SetOnTop(GetNode(), false);
}

void ProduceItemDragLogic::OnPointerDown(const PointerEvent& event) {
  // The first finger owns the cell until it lifts; the other handlers compare against its id.
  if (_isPressing) return;

  _curPointerID = event.pointerId;
  _isPressing = true;
  if (CanProduce) {
    GetNode().SetLocalScale(Vec3(kPressedScale));
    GetNode().SetLocalPosition(InitPos + Vec3(0, kPressedLift, 0));
  }
  PointerDownCallback();
}

void ProduceItemDragLogic::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId != _curPointerID) return;

  Reset();
  // Runs even if no drag began, so listeners must cope with an end without a start. The icon is
  // already back in place by then.
  if (CanProduce) EndDragCallback();
  PointerUpCallback();
}

void ProduceItemDragLogic::OnBeginDrag(const PointerEvent& event) {
  if (event.pointerId != _curPointerID) return;

  _isDraing = false;
  _isMoving = false;
  if (Row) Row->BeginDrag(event);
}

void ProduceItemDragLogic::OnDrag(const PointerEvent& event) {
  if (event.pointerId != _curPointerID || UIData().IsShowProduceEndAnim) return;

  const Vec2 pointer = PointerBeside(GetNode(), event);
  // The choice is made once and holds until the next drag begins. Before it falls, the row already
  // scrolls when the pointer is more than 20 to the side.
  if (!_isDraing && !_isMoving) ChooseGesture(glm::abs(pointer));

  if (_isDraing) {
    Follow(GetNode(), event);
  } else if (Row && (_isMoving || std::abs(pointer.x) > kScrollSlack)) {
    Row->Drag(event);
  }
}

void ProduceItemDragLogic::OnEndDrag(const PointerEvent& event) {
  if (event.pointerId != _curPointerID) return;

  if (Row) Row->EndDrag(event);
  SetOnTop(GetNode(), false);
}

void ProduceItemDragLogic::ChooseGesture(Vec2 pointer) {
  // Distances are absolute. (60, 10) scrolls, (60, 70) drags the icon, and (60, 40) decides
  // nothing yet.
  if (pointer.x > kDecidingDistance && pointer.y < kSwipeHalfHeight) {
    _isMoving = true;
  } else if (CanProduce && pointer.y > kDecidingDistance) {
    _isDraing = true;
    SetOnTop(GetNode(), true);
    RealStartDragCallback();
  }
}

void ProduceItemLogic::RefreshUI(const RecipePlus& recipe, int level, int index) {
  _index = index;
  SetActive(true);

  _dragLogic->CanProduce = level >= recipe.UnlockLv() && !recipe.GetNeedAnimalFlag();
  UIEx::SetGray(*_img, !_dragLogic->CanProduce);
  GameManager::SetUISprite(recipe.ProductIcon(), _img.Get());
  _dragLogic->Reset();
}

void ProduceItemLogic::OnInit() {
  Bind(_img, "Icon");
  _dragLogic = _img->GetNode().GetOrAddComponent<ProduceItemDragLogic>();

  ProduceItemDragLogic& drag = *_dragLogic;
  // Taken once, before any press lifts the icon, because Reset returns it here.
  drag.InitPos = _img->GetNode().LocalPosition();
  drag.PointerDownCallback = {this, [this] { Report(GameEvents::EVENT_PRODUCE_MACHINE_POINT_DOWN); }};
  drag.PointerUpCallback = {this, [this] { Report(GameEvents::EVENT_PRODUCE_MACHINE_POINT_UP); }};
  drag.RealStartDragCallback = {this, [this] { ReportDrag(GameEvents::EVENT_PRODUCE_MACHINE_START_DRAG); }};
  drag.EndDragCallback = {this, [this] { ReportDrag(GameEvents::EVENT_PRODUCE_MACHINE_END_DRAG); }};
}

void ProduceItemLogic::Report(int dataId) const {
  ProductionUtils::Broadcast(dataId, _index);
}

void ProduceItemLogic::ReportDrag(int dataId) const {
  // Drag events are held back during the end animation, while presses and releases are still
  // reported.
  if (!UIData().IsShowProduceEndAnim) Report(dataId);
}

}  // namespace Tessel
