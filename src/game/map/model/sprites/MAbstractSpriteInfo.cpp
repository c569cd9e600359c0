/*
 * Carries out the changes to a sprite's shared state that need more than a plain store. Values
 * that subclasses depend on are announced through hooks, a move is also reported to MapHelper, and
 * changes of look redraw the view, with checks that spare work while a map loads.
 */
#include "game/map/model/sprites/MAbstractSpriteInfo.h"

#include <utility>

#include "engine/scene/Node.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MBaseSpritePlugin.h"
#include "game/map/model/sprites/MapObjectProperty.h"

namespace Tessel {

void MAbstractSpriteInfo::init(MSpriteType spritetype, int spriteid) {
  _base.spriteType = spritetype;
  _base.spriteId = spriteid;
}

void MAbstractSpriteInfo::reset() {
  _base = {};
  _display = {};
}

void MAbstractSpriteInfo::SetResAndIndex(int resId, int16_t index) {
  // onResIdChanged runs while the property index still has its old value; a hook that needs both
  // new values has to wait for onPropertyIndexChanged, which is called only if the index differs.
  if (std::exchange(_base.resId, resId) != resId) onResIdChanged();
  if (std::exchange(_base.propertyIndex, index) != index) onPropertyIndexChanged();
}

void MAbstractSpriteInfo::SetTag(const std::string& tag) {
  if (tag == _base.tag) return;

  // The hook runs before the store, so Tag() still returns the old tag inside it.
  onTagChanged(tag, _base.tag);
  _base.tag = tag;
}

void MAbstractSpriteInfo::SetIsMainPlayer(bool isMainPlayer) {
  _base.isMainPlayer = isMainPlayer;
  // Clearing the flag later leaves the display order at full until the next SetDisplayOrder.
  if (isMainPlayer) _base.displayOrder = kDisplayFull;
}

void MAbstractSpriteInfo::setGridPos(int rowIndex, int colIndex) {
  const int oldRow = std::exchange(_base.rowIndex, rowIndex);
  const int oldCol = std::exchange(_base.colIndex, colIndex);
  // The new cell is already stored here, so the hook gets the old one as arguments to find where
  // the sprite was filed.
  onGridPosChanged(oldRow, oldCol);
  MapHelper::OnMoveObjectGrid(*this, oldRow, oldCol);
}

void MAbstractSpriteInfo::setOffset(float offsetx, float offsety) {
  _base.offsetX = offsetx;
  _base.offsetY = offsety;
}

void MAbstractSpriteInfo::SetAnchor(int gridX, int gridY) {
  _base.gridX = gridX;
  _base.gridY = gridY;
}

void MAbstractSpriteInfo::setRotateAngle(float rotagl) {
  _base.rotateAngle = rotagl;
  _base.hasSetRotate = true;
}

void MAbstractSpriteInfo::SetDisplayOrder(int order) {
  _base.displayOrder = _base.isMainPlayer ? kDisplayFull : order;
}

void MAbstractSpriteInfo::SetColorFactor(float factor) {
  // The factor is stored even while the map loads; only the redraw is skipped.
  if (std::exchange(_base.colorFactor, factor) == factor || MapCommon::MapLoading) return;

  const Handle<Node> node = _display.GetNode();
  if (node && node->IsActiveInHierarchy()) _display->updateView();
}

void MAbstractSpriteInfo::SetBuildingState(const std::string& state, bool force) {
  if (MapCommon::MapLoading || force || GetAniLength(state) > 0) ChangeAndRedraw(_base.currState, state);
}

float MAbstractSpriteInfo::GetAniLength(const std::string& clipName) const {
  return _base.animationsDict ? ValueOr(_base.animationsDict->seconds, clipName) : 0;
}

void MAbstractSpriteInfo::AddBuildingAniState(const std::string& state) {
  if (!_base.animationsDict) _base.animationsDict = MakeRef<AnimationLengths>();
  // Any length above 0 makes SetBuildingState accept the state. This also replaces a length
  // already recorded under that name.
  _base.animationsDict->seconds[state] = 1;
}

void MAbstractSpriteInfo::setMainPlugin(MBaseSpritePlugin* plugin) {
  _base.mainPlugin = plugin;
  // Read once here, so a plugin that changes its answer later must be set again. A null plugin
  // counts as not lazy.
  _base.isLazyAI = plugin && plugin->isLazyAI();
}

}  // namespace Tessel
