// What a layer shows: its draw list, and the fog, hunting marks and night light on its sprites.

#include <algorithm>
#include <utility>

#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/grid/MGridCell.h"
#include "game/map/model/layers/DrawOrder.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {
namespace {

// Leaves room for the renderers of one template.
constexpr int kShowOrderStep = 10;

// An unlisted level keeps `current`, so changeSpriteVisibleLevel finds no change and stops there.
int DisplayOrderAt(VisibleLevel level, int current) {
  switch (level) {
    case VisibleLevel::Invisible: return MSpriteInfo::kDisplayHidden;
    case VisibleLevel::Half: return MSpriteInfo::kDisplayHalf;
    case VisibleLevel::Visible: return MSpriteInfo::kDisplayFull;
    default: return current;
  }
}

}  // namespace

void MLayerInfo::SetSortType(LayerSortType type) {
  _sortType = type;
  if (!MapCommon::MapLoading) UpdateAllUnitSortingOrder(/*staticSort=*/true);
}

bool MLayerInfo::browseSprite(Ref<MSpriteInfo>& sprinfo) {
  // The cursor is a plain index, so start the walk again with beginBrowseSprite after the list has
  // been sorted or trimmed.
  sprinfo = _scanCursor < _sortedSpriteList.size() ? _sortedSpriteList[_scanCursor++] : nullptr;
  return static_cast<bool>(sprinfo);
}

void MLayerInfo::JoinDrawList(MSpriteInfo& sprite) {
  _sortedSpriteList.push_back(&sprite);
  UpdateAllUnitSortingOrder(/*staticSort=*/true);
}

void MLayerInfo::UpdateAllUnitSortingOrder(bool staticSort) {
  // std::max relies on the enum order None, Incremental, Full: a pending Full survives a later
  // Incremental request, and a pending Incremental is raised by a Full one.
  _displayOrderStatue = std::max(_displayOrderStatue, staticSort ? Resort::Full : Resort::Incremental);
  _mapData->layerDairtyNotify();
}

bool MLayerInfo::onUpdate(int64_t /*time*/, int /*delta*/) {
  // The request is cleared before the sort runs, so one raised during the sort is kept for the
  // next call.
  const Resort resort = std::exchange(_displayOrderStatue, Resort::None);
  if (resort != Resort::None) _doSortingDisplayOrder(resort);
  return true;
}

void MLayerInfo::_doSortingDisplayOrder(Resort resort) {
  if (_mapData->getMainLayer().Get() == this || _sortType == LayerSortType::Grid) {
    // An incremental pass skips this and builds on the order already in the list; the walkers are
    // settled in both cases.
    if (resort == Resort::Full) DrawOrder::SortByPosition(_sortedSpriteList);
    DrawOrder::SettleWalkers(_sortedSpriteList);
  } else if (_sortType == LayerSortType::None || _sortType == LayerSortType::Name) {
    // The sort by name runs whole for either kind of request. Sort types outside both branches
    // keep the list order and are only numbered.
    DrawOrder::SortByName(_sortedSpriteList);
  }
  _updateSpriteShowOrder();
}

void MLayerInfo::_updateSpriteShowOrder() {
  const auto isHidden = [](const auto& sprite) { return sprite->DisplayOrder() <= MSpriteInfo::kDisplayHidden; };
  // The copy still holds the sprites that the next line erases, so the loop below can set their
  // show order to 0.
  const auto sprites = _sortedSpriteList;
  std::erase_if(_sortedSpriteList, isHidden);

  int order = MapCommon::EngineLayerId2StartSortIndex(LayerIndex, _mapData->MainLayerIndex());
  for (const auto& sprite : sprites) {
    if (isHidden(sprite)) {
      sprite->SetShowOrder(0);
    } else {
      // Hidden sprites use up no step: from a start of 1000, a visible, a hidden and a visible
      // sprite get 1010, 0 and 1020.
      order += kShowOrderStep;
      sprite->SetShowOrder(order);
    }
  }
}

void MLayerInfo::refreshView() {
  if (_layerType != MLayerType::Sprite) return;

  for (const auto& sprite : std::vector(_sortedSpriteList)) sprite->RefreshView();
}

void MLayerInfo::changeCellVisibleLevel(int rowidx, int colidx, VisibleLevel vsLevel) {
  for (const auto& sprite : SpritesOn(rowidx, colidx)) changeSpriteVisibleLevel(sprite.Get(), vsLevel);
}

void MLayerInfo::changeSpriteVisibleLevel(MSpriteInfo* info, VisibleLevel vsLevel) {
  if (!info) return;

  const int oldOrder = info->DisplayOrder();
  info->SetDisplayOrder(DisplayOrderAt(vsLevel, oldOrder));
  // Compared after the set, because SetDisplayOrder can overrule the request: the main player
  // stays at kDisplayFull, so an attempt to hide it ends here.
  if (info->DisplayOrder() == oldOrder) return;

  if (oldOrder <= MSpriteInfo::kDisplayHidden) {
    // A hidden sprite stays listed until the next numbering, and must not be listed twice.
    RemoveFirst(_sortedSpriteList, info);
    JoinDrawList(*info);
  }
  if (!MapCommon::MapFogLoading) info->OnStateChange(MSpriteState::Visible);
  info->SetTag_Auto_alpha(true);
  info->RefreshView();
}

void MLayerInfo::updateBeBlockView(int rowidx, int colidx, const MGridCell& gridCell) {
  // The base check is named outright because this class's own override lets a background pass with
  // cells outside the grid.
  if (!MLayerGrid::isValidGrid(rowidx, colidx)) return;

  for (const auto& sprite : SpritesOn(rowidx, colidx)) {
    if (sprite->SpriteType() != MSpriteType::MapRes && sprite->SpriteType() != MSpriteType::Building) continue;

    sprite->SetBeBlock(gridCell.LocalBeBlockStamp() > 0 && sprite->WalkableInfo().isEffectByPrey);
  }
}

void MLayerInfo::updateBeLightView(int rowidx, int colidx, float value) {
  if (!MLayerGrid::isValidGrid(rowidx, colidx)) return;

  // `value` is a change, not a level: a factor of 1 plus 0.5 gives 1.5, and a later -0.5 brings
  // back 1.
  for (const auto& sprite : SpritesOn(rowidx, colidx)) sprite->SetColorFactor(sprite->ColorFactor() + value);
}

}  // namespace Tessel
