/*
 * Owns the list of ambient creatures, steps them each frame and drops those that are no longer
 * available. Without a bound map no creature is stepped.
 */
#include "game/map/view/decoration/MDecoEffect.h"

#include "engine/scene/Node.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/sprites/MDecoEffectInfo.h"

namespace Tessel {

void MDecoEffect::OnCreate() {
  _effectRootObj = Node::Create("deco_root", &GetNode());
}

void MDecoEffect::OnDestroy() {
  // The creatures go first, while the parent node of their views still exists.
  reset();
  if (_effectRootObj) _effectRootObj->DestroyNow();
}

void MDecoEffect::bindData(MMapInfo& map) {
  _mapData = &map;
}

void MDecoEffect::addDecoEffectInfo(MDecoEffectInfo* info) {
  if (info && !_findDecoEffectInfo(info->SpriteId())) _cellList.emplace_back(info);
}

Ref<MDecoEffectInfo> MDecoEffect::_findDecoEffectInfo(int spriteid) const {
  const auto found = std::ranges::find_if(_cellList, [&](const auto& point) { return point->SpriteId() == spriteid; });
  return found != _cellList.end() ? *found : nullptr;
}

void MDecoEffect::onFrame(int64_t time, int delta) {
  // Map and size are read again on each pass, so the loop stops after a `reset` and reaches
  // entries added meanwhile.
  for (size_t i = 0; _mapData && i < _cellList.size(); ++i) _cellList[i]->onFrameUpdate(time, delta, *_mapData);
  std::erase_if(_cellList, [](const auto& point) { return !point->Available(); });
}

void MDecoEffect::reset() {
  _mapData = nullptr;
  // The list is emptied before the first disposal.
  for (const auto& point : std::exchange(_cellList, {})) point->dispose();
}

}  // namespace Tessel
