/*
 * Shows one creature and keeps its node at the creature's place and angle. Renderer and plugin are
 * created when it is first shown, not at binding, so a creature that stays hidden has neither.
 */
#include "game/map/view/decoration/MDecoEffectDisplay.h"

#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MBaseSpritePlugin.h"
#include "game/map/model/sprites/MDecoEffectInfo.h"
#include "game/map/view/sprites/BaseSpriteRender.h"

namespace Tessel {

void MDecoEffectDisplay::bindData(MDecoEffectInfo& info) {
  _data = &info;
}

void MDecoEffectDisplay::updateView() {
  const bool isShown = _data->DisplayOrder() >= 0;
  GetNode().SetActive(isShown);
  // A negative display order only deactivates the node; an existing renderer is kept for the next
  // show.
  if (!isShown) return;

  if (!_render) {
    _render = MapHelper::createRender(_data.Get());
    if (_render) _render->buildDisplay();
  }
  if (!_data->MainPlugin()) _data->setMainPlugin(MapHelper::createPlugin(_data.Get()).Get());
  if (_render) _render->updateDisplay();
}

void MDecoEffectDisplay::updatePos() {
  PlaceAt(_data->LocalX(), _data->LocalY());
  GetNode().SetLocalEulerAngles({0, 0, _data->RotateAngle()});
  if (_render) _render->updateDisplay();
}

void MDecoEffectDisplay::disposeView() {
  // The node is destroyed in the callback, once the renderer reports that its display is disposed
  // of.
  if (_render) _render->DisposeDisPlay({this, [this] { GetNode().Destroy(); }});
}

}  // namespace Tessel
