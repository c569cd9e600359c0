/*
 * Switches a map object's node on and off, makes its renderer when it is first shown, and forwards
 * queries and effects to it. bindData must come first, as the updates read the sprite directly.
 * Moves refresh the renderer only for a dirty position or a changed cell. Teardown runs through
 * the renderer, whose callback releases it and destroys the node.
 */
#include "game/map/view/sprites/MMapSprite.h"

#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MapResRender.h"

namespace Tessel {

void MMapSprite::bindData(MSpriteInfo& cell) {
  _data = &cell;
}

Ref<MBaseSpriteInfo> MMapSprite::SpriteInfo() const {
  return _data;
}

bool MMapSprite::IsShown() const {
  // Blocking sprites pass whatever the quality limit, so an obstacle is not hidden by a low
  // setting.
  const bool suitsQuality = MMapConst::IgnoreQualityLimit || _data->IsBlock() ||
                            static_cast<int>(_data->VisibleLimit()) <= MMapConst::QualityLimit;
  return suitsQuality && _data->Visible() && _data->DisplayOrder() > MSpriteInfo::kDisplayHidden;
}

void MMapSprite::updateView() {
  const bool isShown = IsShown();
  GetNode().SetActive(isShown);
  // A renderer made once is kept while the sprite is hidden. If none could be made, the next
  // update that shows the sprite tries again.
  if (isShown && !_render) {
    _render = MapHelper::createRender(_data.Get());
    if (_render) _render->buildDisplay();
  }
  if (!_render) return;

  _render->SetVisible(isShown);
  if (isShown) _render->updateDisplay();
}

void MMapSprite::updatePos() {
  PlaceAt(_data->LocalX(), _data->LocalY());
  if (!_data->Is3DModel()) GetNode().SetLocalEulerAngles({0, 0, _data->RotateAngle()});

  // The cell recorded in the sprite is compared with the one under its current position, so a move
  // within the same cell costs no refresh unless the position is marked dirty.
  if (_render && (_data->IsPosDirty() || HasLeftItsCell())) _render->updateDisplay();
  _data->SetIsPosDirty(false);
}

bool MMapSprite::HasLeftItsCell() const {
  const Handle<MLayerInfo> layer = _data->GetSpriteLayer();
  return layer &&
         layer->getGridIndex(_data->LocalX(), _data->LocalY()) != GridIndex{_data->RowIndex(), _data->ColIndex()};
}

void MMapSprite::disposeView() {
  // The local reference keeps the renderer alive while its own DisposeDisPlay runs the callback,
  // which clears _render.
  if (const Ref<BaseSpriteRender> render = _render) {
    render->DisposeDisPlay({this, &MMapSprite::OnDispose});
  } else {
    OnDispose();
  }
}

void MMapSprite::OnDispose() {
  _render = nullptr;
  GetNode().Destroy();
}

void MMapSprite::ForceUpdateDis() {
  if (_render) _render->ForceUpdateDisOrder();
}

void MMapSprite::UpdateComp() {
  if (const auto render = _render.As<MapResRender>()) render->UpdateEffect();
}

void MMapSprite::OnLightRender() {
  if (_render) _render->OnLight();
}

void MMapSprite::OnUnLightRender() {
  if (_render) _render->OnUnLight();
}

Vec3 MMapSprite::GetMaxPos() const {
  return _render ? _render->GetMaxPos() : GetNode().Position();
}

Vec3 MMapSprite::GetMinPos() const {
  return _render ? _render->GetMinPos() : GetNode().Position();
}

Handle<Node> MMapSprite::FollowTarget() const {
  // Without a renderer, or with one that names no target, the view's own node is followed.
  return _render && _render->FollowTarget() ? _render->FollowTarget() : &GetNode();
}

Handle<Node> MMapSprite::GetRenderFullObject() const {
  return _render ? _render->GetRenderFullObject() : nullptr;
}

}  // namespace Tessel
