/*
 * Keeps the state of one map sprite and passes changes on to its layer, its view and the
 * `MapHelper` lookups. The `on...Changed` hooks do the follow-up work: a new id or property index
 * reloads the footprint data, a new cell moves the anchor and the layer's index, and a new tag may
 * change the tag registration. Nearly all state sits in `_own`, so a reset is one assignment.
 */
#include "game/map/model/sprites/MSpriteInfo.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/fog/MLayerCloud.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteExt.h"
#include "game/map/view/sprites/MMapSprite.h"

namespace Tessel {
namespace {

constexpr float kHalfVisibleAlpha = 0.3f;

bool IsSearchable(const std::string& tag) {
  return !tag.empty() && !tag.starts_with('#');
}

}  // namespace

// `_isRecyled` stays outside `_own`, so a reset does not touch the flag that `MSpriteExt` manages.
void MSpriteInfo::reset() {
  MAbstractSpriteInfo::reset();
  _own = {};
}

void MSpriteInfo::dispose() {
  _display.Dispose();
  MSpriteExt::reclaimSprite(this);
}

// Taking the maximum relies on stricter limits having higher enum values.
MVisibleLimit MSpriteInfo::VisibleLimit() const {
  return std::max(VisibleLimitRT(), static_cast<MVisibleLimit>(WalkableInfo().VisibleLimit()));
}

void MSpriteInfo::bindLayer(MLayerInfo* layer) {
  _own.layer = layer;
  UpdateAnchor();
}

// Only the record's own handles change here. A second call in a row would overwrite the remembered
// layer with null.
void MSpriteInfo::TakeOutOfLayer() {
  _own.beforeTakeLayer = std::exchange(_own.layer, nullptr);
}

int MSpriteInfo::LayerIndex() const {
  return _own.layer ? _own.layer->LayerIndex : 0;
}

void MSpriteInfo::SetVisibleInStroy(bool visible) {
  if (std::exchange(_own.visibleInStroy, visible) != visible) SetVisible(visible);
}

void MSpriteInfo::setRotateAngle(float rotagl) {
  MAbstractSpriteInfo::setRotateAngle(rotagl);
  if (Is3DModel()) RefreshView();
}

// The forced update is set before the redraw. Fading is switched off only around `RefreshView`,
// and a sprite that had it off already keeps it off.
void MSpriteInfo::SetShowOrder(int order) {
  if (order == _own.renderOrder) return;

  SetForceUpdate(true);
  _own.renderOrder = order;

  // Being renumbered must not start a fade.
  const bool fades = std::exchange(_own.autoAlpha, false);
  RefreshView();
  if (fades) _own.autoAlpha = true;
}

float MSpriteInfo::getRenderAlpha(int order) const {
  if (order == kOwnDisplayOrder) order = DisplayOrder();
  if (order >= kDisplayFull) return 1;
  return order == kDisplayHalf ? kHalfVisibleAlpha : 0;
}

bool MSpriteInfo::IsInFog() const {
  const Handle<MLayerCloud> fog = MLayerCloud::GetIns();
  if (!MapCommon::CloudActive || !fog) return false;

  return fog->IsFog(RowIndex() / MMapConst::GridRateToCloud, ColIndex() / MMapConst::GridRateToCloud);
}

Vec3 MSpriteInfo::GetMaxPos() const {
  const auto view = _display.As<MMapSprite>();
  return view ? view->GetMaxPos() : Vec3(RowIndex(), ColIndex(), 0);
}

// Without a view, a sprite at row 5, column 7 spans (4, 6) to (5, 7), a box of one cell.
Vec3 MSpriteInfo::GetMinPos() const {
  const auto view = _display.As<MMapSprite>();
  return view ? view->GetMinPos() : Vec3(RowIndex() - 1, ColIndex() - 1, 0);
}

Handle<Node> MSpriteInfo::GetRenderFullObject() const {
  const auto view = _display.As<MMapSprite>();
  return view ? view->GetRenderFullObject() : nullptr;
}

void MSpriteInfo::SetResTweenEffect(EffectType eType, float time, float rate, int loop, float start) {
  _own.eType = eType;
  _own.eArgs = {time, rate, loop, start};
  if (const auto view = _display.As<MMapSprite>()) view->UpdateComp();
}

// A missing item count is logged, yet the item is still stored and drawn. The id starts at 0, so
// setting 0 on a fresh record does nothing.
void MSpriteInfo::SetSubItem(int itemId) {
  if (itemId == _own.subItemId) return;
  if (_own.subItemCount < 1) Debug::LogError("必须先设定，子对象个数");

  _own.subItemChange = true;
  _own.subItemId = itemId;
  RefreshView();
}

void MSpriteInfo::ReSetEgg(std::vector<int> eggs) {
  _own.eggs = std::move(eggs);
  _own.subItemChange = true;
  RefreshView();
}

void MSpriteInfo::ReSetOrders(const std::vector<int>& orders) {
  // Resizing first makes the unset list compare as nine zeros, so a first call with nine zeros
  // raises no change flag.
  _own.orders.resize(kOrderSlotCount);
  if (orders != _own.orders) _own.subItemChange = true;
  if (orders.size() == _own.orders.size()) _own.orders = orders;
  RefreshView();
}

float MSpriteInfo::GetFeiTingAniTime(int index) const {
  return ElementOr(_own.airshipAniTimes, index);
}

void MSpriteInfo::OnStateChange(MSpriteState state) {
  _own.stateChangeHandler(state);
}

void MSpriteInfo::onResIdChanged() {
  onPropertyIndexChanged();
  SetAnimations(MapHelper::GetMapObjAnis(ResId(), SpriteType()));
}

void MSpriteInfo::onPropertyIndexChanged() {
  _own.walkableInfo = MapHelper::getWalkableByIdType(ResId(), SpriteType(), PropertyIndex());
}

// Only crossing the line between searchable and not matters: "#1" to "oak" registers the sprite,
// "oak" to "#1" removes it, and "oak" to "elm" leaves the registration alone.
void MSpriteInfo::onTagChanged(const std::string& newTag, const std::string& curTag) {
  if (IsSearchable(newTag) == IsSearchable(curTag)) return;

  if (IsSearchable(newTag)) {
    MapHelper::AddSpriteWithTag(this);
  } else {
    MapHelper::RemoveSpriteWithTag(this);
  }
}

void MSpriteInfo::onGridPosChanged(int oldRow, int oldCol) {
  if (!_own.layer) return;

  UpdateAnchor();
  // The row and column already hold the new cell, so the layer is given the old one as well.
  _own.layer->SwapIndex(this, oldRow, oldCol);
}

void MSpriteInfo::UpdateAnchor() {
  if (!_own.layer) return;

  SetAnchor(_own.layer->getGridLocalX(RowIndex(), ColIndex()), _own.layer->getGridLocalY(RowIndex(), ColIndex()));
}

}  // namespace Tessel
