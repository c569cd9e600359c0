/*
 * Binds a renderer to its sprite, requests the full and the optional half model, and instantiates
 * each under the sprite's view when it arrives. Subclasses start the loads through LoadRenderRes
 * and receive each instance in OnMapResLoadOK. bindMapSprite has to come first, because the loads
 * and the state queries read the sprite.
 */
#include "game/map/view/sprites/BaseSpriteRender.h"

#include "engine/scene/Node.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MapTemplates.h"
#include "game/map/view/sprites/MapObjComponent.h"

namespace Tessel {

void BaseSpriteRender::bindMapSprite(MBaseSpriteInfo& spriteinfo) {
  _spriteInfo = &spriteinfo;
  _display = spriteinfo.Display();
}

void BaseSpriteRender::DisposeDisPlay(Action callBack) {
  _callBack = std::move(callBack);
  _disposeIt = true;
}

bool BaseSpriteRender::GetHalfState() const {
  const Ref<MMapInfo> map = MapHelper::CurMapData();
  // A selected sprite keeps its full model even while the map is in half mode.
  return _hasHalfState && map && map->IsHalf() && !_spriteInfo->IsSelect();
}

int BaseSpriteRender::getCellRenderOrder() const {
  const auto sprite = _spriteInfo.As<MSpriteInfo>();
  return sprite ? sprite->RenderOrder() : std::numeric_limits<int16_t>::min();
}

void BaseSpriteRender::LoadRenderRes(const std::string& fullResPath, const std::string& halfResPath) {
  // Set before the loads start, since one may finish inside this call and lead to GetHalfState.
  _hasHalfState = !halfResPath.empty();

  // A model of the previous variant may still be on its way.
  const OnLoadOver onLoadOver(this, [this, round = ++_loadRound](const CallBackParms& parm) {
    // Rebuilding clears _disposeIt, so that flag alone would let an old load through. After a
    // second call the round is 2, and an arrival from round 1 is ignored.
    if (round == _loadRound) OnLoadOverFunc(parm);
  });
  MapTemplates::LoadModel(fullResPath, onLoadOver, ModelKind::Full);
  if (!halfResPath.empty()) MapTemplates::LoadModel(halfResPath, onLoadOver, ModelKind::Half);
}

void BaseSpriteRender::OnLoadOverFunc(const CallBackParms& parm) {
  const Handle<Node> view = _display.GetNode();
  if (_disposeIt || !view || !parm.loadObject) return;

  const Handle<Node> instance = parm.Instantiate(view.Get());
  if (!instance) return;

  instance->SetActive(true);
  instance->SetName(ToText(_spriteInfo->SpriteId()));
  MapTemplates::ResetPlacement(*instance);
  FindPolyCollider2d(*instance);
  OnMapResLoadOK(*instance, std::any_cast<ModelKind>(parm.parm));
}

void BaseSpriteRender::FindPolyCollider2d(Node& go) const {
  go.GetOrAddComponent<MapObjComponent>()->SetSpriteInfo(_spriteInfo.Get());
}

}  // namespace Tessel
