/*
 * Turns a sprite's table entry into loaded models and keeps their sorting, tint and visibility in
 * step with the sprite. buildDisplay starts the loads, each arrival is adopted and triggers
 * updateDisplay, and later updates choose between full and half or rebuild when the sprite's
 * resource or variant has changed. Sorting is redone only when the display level differs from the
 * one last applied, so code that disturbs it resets that level. Dispose returns the models and
 * clears the state for another build.
 */
#include "game/map/view/sprites/MapResRender.h"

#include "engine/render/PolygonCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/map/view/meshes/IsometricSprite.h"
#include "game/mapitems/nodes/ObjHudNode.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr float kFogFadeSeconds = 0.6f;

}  // namespace

bool MapResRender::Model::IsActive() const {
  return instance && instance->IsActiveSelf();
}

void MapResRender::Model::SetActive(bool active) const {
  if (instance) instance->SetActive(active);
}

void MapResRender::buildDisplay() {
  BaseSpriteRender::buildDisplay();
  // _inited is set by the first arrival and cleared by Dispose, so a repeated build does nothing
  // while a model is in place.
  if (!_spriteInfo || _inited) return;

  _mspriteInfo = _spriteInfo.As<MSpriteInfo>();
  // Recorded before FindLooks, which reads _renderResId, and compared in updateDisplay to notice a
  // changed sprite.
  _renderResId = _spriteInfo->ResId();
  _renderIndex = _spriteInfo->PropertyIndex();

  const Looks looks = FindLooks();
  if (!looks.full) return;

  _currMapObj = looks.full;
  _footOffset = looks.footOffset;
  LoadRenderRes(looks.full->res_path, looks.half ? looks.half->res_path : "");
}

MapResRender::Looks MapResRender::FindLooks() const {
  const Ref<MapResource> row = MapObjectEx::GetMapResourceById(_renderResId);
  if (!row) {
    Debug::LogError(Format("MapResource ID={0},对应MapResource=[{1}]资源不存在", _renderResId, _renderResId));
    return {};
  }

  const Ref<MapObjectProperty> full = MapObjectEx::GetMapObjById(row->getBaseID());
  if (!full) Debug::LogError(Format("MapResource ID={0},对应MapObjId=[{1}]资源不存在", _renderResId, row->getBaseID()));
  return {full, FindHalfModel(row->getHalfID()), row->getOffset()};
}

Ref<MapObjectProperty> MapResRender::FindHalfModel(int halfId) {
  // An id of zero or below means that there is no half model.
  return halfId > 0 ? MapObjectEx::GetMapObjById(halfId) : nullptr;
}

void MapResRender::OnMapResLoadOK(Node& go, ModelKind kind) {
  // Either model may arrive first, and updateDisplay below does nothing until this is set.
  _inited = true;
  if (kind == ModelKind::Full) {
    Adopt(_full, go);
    _maxSortRender = _full.renderers.Topmost();
    AttachComps(go);
    UpdateEffect();
  } else {
    InitFootprint(go);
    Adopt(_half, go);
  }
  GameWorld::GetIns().SetForceDirtyUI(true);

  // The opposite state makes the next update apply the true one.
  if (_mspriteInfo) _beBlockState = !_mspriteInfo->BeBlock();
  updateDisplay();
}

void MapResRender::Adopt(Model& model, Node& go) {
  model = {.instance = &go, .hud = go.GetComponentInChildren<ObjHudNode>()};
  model.renderers.AddAll(go.GetComponentsInChildren<Renderer>(Search::IncludeInactive));
  std::ranges::copy(go.GetComponentsInChildren<PolygonCollider>(Search::IncludeInactive),
                    std::back_inserter(_allColliders));
}

void MapResRender::InitFootprint(Node& go) const {
  const Handle<IsometricSprite> footprint = go.GetComponentInChildren<IsometricSprite>();
  if (!footprint || !_mspriteInfo) return;

  // The margin is added on both sides: with a margin of 1, a footprint of 2 by 3 becomes 4 by 5,
  // and the offset is minus one cell height.
  const int margin = _mspriteInfo->WalkableInfo().isExpansion ? MMapConst::EageGridCount : 0;
  const int offY = margin > 0 ? -MapHelper::CurMapData()->BaseCellHeight() * margin : 0;
  footprint->init(_mspriteInfo->LogicRowSize() + 2 * margin, _mspriteInfo->LogicColSize() + 2 * margin,
                  MapHelper::GetMatsByKey("material/building_simple"), offY);
}

void MapResRender::updateDisplay() {
  if (!_inited) return;

  const bool isOutdated = _spriteInfo->ResId() != _renderResId || _spriteInfo->PropertyIndex() != _renderIndex;
  // A change made while the full model is loading is caught here too, since its arrival calls
  // updateDisplay.
  if (_full.instance && isOutdated) Rebuild();

  if (GetHalfState()) {
    UpdateDis(_half, _full);
  } else {
    UpdateDis(_full, _half);
  }
  HanlderBeBlock();
  UpdateComps();
  if (_isEditting) OnEditStart();
}

void MapResRender::Rebuild() {
  // Disposal must come first: it raises the flag that drops arrivals, and buildDisplay lowers it
  // again before the new loads.
  DisposeDisPlay(nullptr);
  buildDisplay();
}

void MapResRender::UpdateDis(Model& shown, const Model& hidden) {
  shown.SetActive(true);
  // The other model is switched off even if the wanted one has not arrived, so nothing shows until
  // then.
  hidden.SetActive(false);
  if (!shown.instance) return;

  const int level = _spriteInfo->DisplayOrder();
  // A fresh model holds -1, so a level of 2 gets applied. On the next update 2 equals 2 and the
  // work is skipped, unless the sprite forces it.
  const int oldLevel = std::exchange(shown.appliedLevel, level);
  if (level == oldLevel && !_spriteInfo->ForceUpdate()) return;

  _spriteInfo->SetForceUpdate(false);
  shown.renderers.SetBaseOrder(getCellRenderOrder());
  ApplySortingLayers(shown);

  if (_mspriteInfo && _mspriteInfo->Tag_Auto_alpha()) {
    _mspriteInfo->SetResTweenEffect(EffectType::Alpha, kFogFadeSeconds, _mspriteInfo->getRenderAlpha(level), /*loop=*/1,
                                    _mspriteInfo->getRenderAlpha(oldLevel));
  }
}

// Renderers already on SORT_LAYER_8 are left there.
void MapResRender::ApplySortingLayers(const Model& model) {
  const SortingLayer own = SortingLayer::Named(MapCommon::EngineLayerId2SortLayer(_spriteInfo->LayerIndex()));
  for (const Handle<Renderer>& renderer : model.renderers.List()) {
    if (!renderer) continue;

    if (_spriteInfo->CreateByStory() && std::exchange(_firstUpdate, false)) {
      renderer->SetSortingLayer(MMapConst::SORT_LAYER_PIN);
    } else if (renderer->SortingLayerName() != MMapConst::SORT_LAYER_8) {
      renderer->SetSortingLayer(own);
    }
  }
}

void MapResRender::HanlderBeBlock() {
  if (!_mspriteInfo || _beBlockState == _mspriteInfo->BeBlock() || _mspriteInfo->IsPrey()) return;

  // The state is recorded before the type test, so types that are not greyed also skip this work
  // until the state changes.
  _beBlockState = _mspriteInfo->BeBlock();
  const MSpriteType type = _mspriteInfo->SpriteType();
  if (type != MSpriteType::MapRes && type != MSpriteType::Building) return;

  // Both models are greyed, so switching between full and half needs no new tint.
  _full.renderers.SetGrey(_beBlockState);
  _half.renderers.SetGrey(_beBlockState);
}

void MapResRender::ForceUpdateDisOrder() {
  // Nothing is sorted here; the next updateDisplay finds a differing level and applies the orders.
  _full.appliedLevel = kNoLevel;
  _half.appliedLevel = kNoLevel;
}

void MapResRender::SetVisible(bool visible) {
  if (visible == Visible()) return;

  BaseSpriteRender::SetVisible(visible);
  if (!visible) _full.appliedLevel = kNoLevel;
  // Showing activates both models, so an updateDisplay has to follow to switch off the unwanted
  // one, as MMapSprite::updateView does.
  _full.SetActive(visible);
  _half.SetActive(visible);
}

void MapResRender::OnEditStart() {
  _isEditting = true;
  if (_mspriteInfo) _mspriteInfo->SetIsEditting(true);
  // Before a model has arrived only the flag is kept, and updateDisplay calls this again after the
  // arrival.
  if (!_inited) return;

  // Zero stands for no recorded colour, in which case green is used.
  ShowState(_recordColor != 0 ? _recordColor : MMapConst::GREENCOLOR, MMapConst::SORT_LAYER_EDITOR);
  _recordColor = 0;
}

void MapResRender::OnEditEnd() {
  _isEditting = false;
  if (_mspriteInfo) _mspriteInfo->SetIsEditting(false);
  if (!_inited) return;

  ShowState(0, MapCommon::EngineLayerId2SortLayer(_spriteInfo->LayerIndex()));
  // ShowState passed a layer to the renderers, so the level is reset to make the update below sort
  // them again.
  _full.appliedLevel = kNoLevel;
  updateDisplay();
}

void MapResRender::OnEditStateChange(int c, const std::string& layerName) {
  if (_full.instance) {
    _full.renderers.ChangeState(c, layerName);
  } else {
    _recordColor = c;
  }
}

void MapResRender::SetLit(bool isLit) {
  // Before loading, not even the flag changes. Repeating the current state does nothing.
  if (_inited && std::exchange(_isLight, isLit) != isLit) ShowState(isLit ? MMapConst::YELLOWCOLOR : 0, "");
}

void MapResRender::ShowState(int c, const std::string& layerName) {
  OnEditStateChange(c, layerName);
  ChangeCompState(c, layerName);
}

const MapResRender::Model* MapResRender::ShownModel() const {
  // The full model wins if both are active.
  if (_full.IsActive()) return &_full;
  return _half.IsActive() ? &_half : nullptr;
}

Handle<Node> MapResRender::GetCurrShowObject() const {
  return ShownModel() ? ShownModel()->instance : nullptr;
}

const Renderers& MapResRender::GetCurrShowRender() const {
  return ShownModel() ? ShownModel()->renderers.List() : kNoRenderers;
}

int MapResRender::GetMaxSort() const {
  return _maxSortRender ? _maxSortRender->SortingOrder() : 0;
}

Handle<ObjHudNode> MapResRender::AnchorNode() const {
  const auto isActive = [](const Handle<ObjHudNode>& hud) { return hud && hud->GetNode().IsActiveInHierarchy(); };
  // The half model's anchor is used only when it is active and the full one's is not. Otherwise
  // the full one's is returned, which may be null.
  return !isActive(_full.hud) && isActive(_half.hud) ? _half.hud : _full.hud;
}

Vec3 MapResRender::OwnPosition() const {
  if (_full.instance) return _full.instance->Position();
  // Until the full model is there, the position comes from the sprite's map pixels, scaled to
  // world units.
  return Vec3(_spriteInfo->LocalX(), _spriteInfo->LocalY(), 0) * MMapConst::VIEW_PIXEL_FACTOR;
}

Vec3 MapResRender::GetMaxPos() const {
  const Handle<ObjHudNode> anchor = AnchorNode();
  return anchor ? anchor->GetNode().Position() : OwnPosition();
}

Vec3 MapResRender::GetMinPos() const {
  const Handle<ObjHudNode> anchor = AnchorNode();
  if (!anchor) return OwnPosition();

  Vec3 foot = anchor->GetNode().LocalPosition();
  foot.y = 0;
  if (_footOffset.size() <= 2) {
    // The first element goes up and the second to the right, so {30, 10} moves the foot 10 pixels
    // in x and 30 in y. A list of more than two elements is ignored.
    foot += Vec3(ElementOr(_footOffset, 1), ElementOr(_footOffset, 0), 0) * MMapConst::VIEW_PIXEL_FACTOR;
  }
  // The anchor's local position is relative to its parent, so the parent does the conversion.
  return anchor->GetNode().Parent()->ToWorld(foot);
}

void MapResRender::DisposeDisPlay(Action callBack) {
  // The callback may drop the last other owner.
  const Ref<MapResRender> self = this;
  BaseSpriteRender::DisposeDisPlay(std::move(callBack));
  Dispose();
  // Runs after the models have gone back, and is emptied first so that it cannot run twice.
  std::exchange(_callBack, nullptr)();
}

void MapResRender::Dispose() {
  _inited = false;
  // The components work on the models' renderers, so they go while the models are still held.
  DisposeComps();

  for (Model* model : {&_full, &_half}) {
    const Model returned = std::exchange(*model, {});
    if (!returned.instance) continue;

    // The cache may hand the instance to another sprite, so the renderers are restored before it
    // is returned.
    returned.renderers.Restore();
    GameObjectManager::GetIns().ReturnObject(returned.instance.Get());
  }

  _mspriteInfo = nullptr;
  _maxSortRender = nullptr;
  _followTarget = nullptr;
  _footOffset.clear();
  _allColliders.clear();
  _renderResId = -1;
  _recordColor = 0;
  _isEditting = false;
  _isLight = false;
  _firstUpdate = true;
}

}  // namespace Tessel
