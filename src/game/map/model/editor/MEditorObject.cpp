/*
 * Runs one placement edit at a time. `setEditorObjData` takes the sprite off its layer, `moveTo`
 * shifts only the position kept here, and the display reports through `OnUpdateEditState` whether
 * the cells below are free. `OnEditEnd` or `OnEditCancel` then starts the display's hide effect,
 * and `EndEdit` or `CancelEdit` finishes the work when that effect is over. In between,
 * `_isWaitting` holds off commands that would change the edit. The sprite's own row and column
 * stay untouched until a drop, which is what makes a cancel possible.
 */
#include "game/map/model/editor/MEditorObject.h"

#include <utility>

#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/placement/MEditorDisplay.h"
#include "game/map/view/sprites/BaseSpriteRender.h"
#include "game/map/view/sprites/MMapSprite.h"

namespace Tessel {
namespace {

constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseBrightness = 0.85f;
// Passed as the loop count of the pulse, which runs until `StopPulse` replaces it.
constexpr int kEndless = -1;

}  // namespace

void MEditorObject::bindMap(MMapInfo* map) {
  _map = map;
}

void MEditorObject::SetNotify(OnMoveResStageChange listener, OnMoveComplete complete, OnMoveBomb moveBomb) {
  _stateListener = std::move(listener);
  _compListener = std::move(complete);
  _bombListener = std::move(moveBomb);
}

void MEditorObject::setEditorObjData(MBaseSpriteInfo* editingdata, bool isNew) {
  const Ref<MSpriteInfo> sprite = dynamic_cast<MSpriteInfo*>(editingdata);
  if (!sprite || _isWaitting) return;

  // Tested before any field changes, so a refused sprite leaves the current edit as it was.
  const auto view = sprite->Display().As<MMapSprite>();
  if (!view) {
    Debug::LogError(Format("Sprite {0} has no view to edit", sprite->SpriteId()));
    return;
  }

  if (_editordata && _editordata != sprite) _editordata->SetIsSelect(false);
  _isNew = isNew;
  _editordata = sprite;
  _sprite = view;
  sprite->SetIsSelect(true);
  sprite->SetTag_Auto_alpha(false);
  view->DisplayObject()->SetActive(true);

  ReturnToSpriteCell();
  // `LayerInfo` works from `_editordata`, so this has to follow the assignment above.
  LayerInfo()->takeoutSprite(sprite.Get());
  StartPulse();
}

// Keeps the object from jumping under the finger. Grabbed at (110, 60) while it stands at (100,
// 50), the offset is (10, 10), and a move to (130, 70) puts it at (120, 60). A new object has no
// offset and sits right at the finger.
void MEditorObject::InitOffset(float x, float y) {
  _grabOffset = _isNew ? Vec2(0, 0) : Vec2(x, y) - _position;
}

void MEditorObject::moveTo(float px, float py) {
  if (_isWaitting) return;

  _position = Vec2(px, py) - _grabOffset;
  if (_display) _display->updatePos();
}

void MEditorObject::ChangePropertyIndex(int16_t index) {
  if (_isWaitting || !_editordata || _editordata->SpriteType() != MSpriteType::Building) return;

  _editordata->SetResAndIndex(_editordata->ResId(), index);
  _sprite->updateView();
  if (_display) _display->ForceCheck = true;
  updateView();

  // The other variant has a model of its own, which has not been coloured yet.
  OnUpdateEditState(std::exchange(_placement, kUnchecked));
  StartPulse();
}

void MEditorObject::OnEditEnd(int16_t index) {
  if (!_editordata || _isWaitting) return;
  // A drop on blocked cells goes the way of a cancel, which for a new sprite means disposal.
  if (_placement == kBlocked) return OnEditCancel(index);
  if (!_display) return;

  const GridIndex cell = CellUnderObject();
  const auto layer = LayerInfo();
  // Leaves the edit open when the cell lies outside the layer; nothing has been changed yet.
  if (!layer->isValidGrid(cell.Row, cell.Col)) return;

  StopPulse();
  _editordata->setGridPos(cell.Row, cell.Col);
  layer->addSprite(_editordata.Get());
  HideThen({this, &MEditorObject::EndEdit});
}

void MEditorObject::EndEdit() {
  _isWaitting = false;
  _isbomb = false;
  // The map may have been left during the effect.
  if (!_sprite) return Release();

  // `moveTo` is ignored during the effect, so this is still the cell chosen in `OnEditEnd`.
  const GridIndex cell = CellUnderObject();
  _editordata->setOffset(0, 0);
  _editordata->setGridPos(cell.Row, cell.Col);
  ReSetPos();
  _sprite->DisplayObject()->SetName(MapHelper::SpriteNodeName(*_editordata));
  _sprite->updatePos();
  if (const auto render = CurrRender()) {
    render->OnEditEnd();
    _sprite->DesTroyNoNeedRender();
  }

  _editordata->SetTag_Auto_alpha(true);
  _editordata->SetIsSelect(false);
  Complete();
}

void MEditorObject::OnEditCancel(int16_t index) {
  if (!_editordata || _isWaitting) return;
  if (_isNew) return DisposeIsNew();

  // Has to come before `HideThen`, since it does nothing while waiting. For a building it also
  // restarts the pulse, hence `StopPulse` further down.
  ChangePropertyIndex(index);
  ReturnToSpriteCell();
  if (_display) _display->updatePos();
  StopPulse();
  if (_display) HideThen({this, &MEditorObject::CancelEdit});
}

void MEditorObject::CancelEdit() {
  _isWaitting = false;
  _isbomb = false;
  if (!_sprite) return Release();

  const auto layer = LayerInfo();
  if (!layer->isValidGrid(_editordata->RowIndex(), _editordata->ColIndex())) return;

  layer->addSprite(_editordata.Get());
  ReSetPos();
  _sprite->updatePos();
  if (const auto render = CurrRender()) render->OnEditEnd();

  _editordata->SetIsSelect(false);
  _editordata->SetTag_Auto_alpha(true);
  Complete();
}

// Ends at once, without waiting for the effect and without calling the completion listener. The
// sprite is disposed before `Release` clears the reference to it.
void MEditorObject::DisposeIsNew() {
  _editordata->dispose();
  _isNew = false;
  _isbomb = false;
  Release();
  if (_display) _display->hide(nullptr);
}

void MEditorObject::DoChange(int16_t index) {
  if (_isWaitting || !_editordata) return;

  if (_isNew) {
    DisposeIsNew();
  } else {
    OnEditEnd(index);
  }
  // Still set when `OnEditEnd` has started its effect or has refused the cell; after a disposal it
  // is null.
  if (_editordata) _editordata->SetIsSelect(false);
}

void MEditorObject::OnEditRecyle() {
  if (_display) _display->hide(nullptr);
  if (_editordata) _editordata->SetIsSelect(false);
  Release();
}

void MEditorObject::updateView() {
  if (_isWaitting) return;

  // The display is created on first use and kept across edits until `disposeView`.
  if (!_display) {
    _display = Node::Create("_Editor")->AddComponent<MEditorDisplay>();
    _display->bindData(*this, _map.Get());
  }
  _display->updateView();
  _display->updatePos();
  _display->SetItemState(_isNew);
  if (const auto render = CurrRender()) render->OnEditStart();
}

void MEditorObject::show() {
  if (_display) _display->show();
}

void MEditorObject::disposeView() {
  // No layer will dispose a sprite that is still being carried, and it would shadow its namesake on the next map.
  if (_editordata && !_editordata->IsRecyled() && !_editordata->GetSpriteLayer()) _editordata->dispose();
  Release();

  if (const auto display = std::exchange(_display, nullptr)) display->disposeView();
}

bool MEditorObject::Active() const {
  return _display && _display->DisplayObject()->IsActiveSelf();
}

void MEditorObject::OnUpdateEditState(int block) {
  const auto render = CurrRender();
  // Repeated reports of the same state stop here, so the listener and the tint react only to
  // changes. Without a renderer the state is not stored, and the next report gets another chance.
  if (!render || std::exchange(_placement, block) == block) return;
  if (block != kFree && block != kBlocked) return;

  _stateListener(block == kFree);
  render->OnEditStateChange(block == kFree ? MMapConst::GREENCOLOR : MMapConst::REDCOLOR, "");
}

Ref<BaseSpriteRender> MEditorObject::CurrRender() const {
  return _sprite ? _sprite->Render() : nullptr;
}

const WalkableSt& MEditorObject::Walkst() const {
  return _editordata ? _editordata->WalkableInfo() : WalkableSt::EMPTY;
}

Ref<MLayerInfo> MEditorObject::LayerInfo() const {
  if (!_editordata) return nullptr;
  // A carried sprite is on no layer, so the one it was taken from comes first. Otherwise index 0
  // means the main layer.
  if (const auto layer = _editordata->Before_Take_Layer()) return layer;

  const int index = _editordata->LayerIndex();
  return index == 0 ? _map->getMainLayer() : _map->getLayer(index);
}

GridIndex MEditorObject::CellUnderObject() const {
  return MapHelper::CurMapData()->getGridIndex(X(), Y());
}

void MEditorObject::ReturnToSpriteCell() {
  _position = MapHelper::CurMapData()->AnchorOf(_editordata->RowIndex(), _editordata->ColIndex());
}

void MEditorObject::StartPulse() {
  StopPulse();
  _editordata->SetResTweenEffect(EffectType::Color, kPulseSeconds, kPulseBrightness, kEndless, /*start=*/1);
}

void MEditorObject::StopPulse() {
  _editordata->SetResTweenEffect(EffectType::ClearColor, /*time=*/0, /*rate=*/0.5f, /*loop=*/1, /*start=*/1);
}

void MEditorObject::HideThen(Action finish) {
  // Set before the call, so that a `finish` run straight from `hide` can clear it for good.
  _isWaitting = true;
  _display->hide(std::move(finish));
}

// Hangs the view under its layer again; its next `updatePos` puts it on its cell.
void MEditorObject::ReSetPos() {
  const Handle<Node> node = _sprite->DisplayObject();
  node->SetParent(LayerInfo()->Display().GetNode().Get(), Keep::World);
  node->SetLocalScale({1, 1, 1});
  node->SetLocalRotation(Quat());
  node->SetLocalPosition({0, 0, 0});
}

// The id and the layer are read while `_editordata` is still set. The listener comes last, when
// this object is free to begin another edit.
void MEditorObject::Complete() {
  const int spriteId = _editordata->SpriteId();
  LayerInfo()->UpdateAllUnitSortingOrder(/*staticSort=*/true);
  Release();
  _compListener(spriteId);
}

// Keeps the display, and leaves `_isNew` and `_isbomb` to the callers.
void MEditorObject::Release() {
  _placement = kUnchecked;
  _editordata = nullptr;
  _sprite = nullptr;
}

}  // namespace Tessel
