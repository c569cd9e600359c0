/*
 * Plants a field with copies of the model that belongs to its current growth stage. A rebuild only
 * requests that model by the sprite's sub-item id. The old crops stay until the load callback
 * replaces them, or go at once when the id has no map object.
 */
#include "game/map/view/components/BuildingCropsComp.h"

#include "engine/render/Renderer.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/map/view/MapTemplates.h"
#include "game/production/crops/PlantCropsNode.h"
#include "game/staticdata/MapObjectEx.h"

namespace Tessel {
namespace {

// One crop stands in the middle of a small field; four make a diamond on a large one.
Vec2 PlaceOfCrop(int index) {
  const Vec2 first(0, -0.31f);
  const Vec2 step(1.4f, 0.7f);
  const int column = index % 2;
  const int row = index / 2;
  // Index 0 lands at (0, -0.31), 1 at (1.4, 0.39), 2 at (-1.4, 0.39) and 3 at (0, 1.09).
  return first + step * Vec2(column - row, column + row);
}

}  // namespace

void BuildingCropsComp::InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) {
  Bind(render, go->GetComponentInChildren<PlantCropsNode>()->GetNode(), info);
  UpdateDisplay();
}

void BuildingCropsComp::RebuildItems() {
  if (const Ref<MapObjectProperty> stage = MapObjectEx::GetMapObjById(_spriteInfo->SubItemId())) {
    MapTemplates::LoadModel(stage->res_path, {this, &BuildingCropsComp::OnLoadSubItem}, stage->id);
  } else {
    ClearSubItems();
  }
}

void BuildingCropsComp::OnLoadSubItem(const CallBackParms& loaded) {
  // The field may have been unbound or have reached another stage during the load, so a late model
  // is dropped.
  if (!IsBound() || !loaded.loadObject || std::any_cast<int>(loaded.parm) != _spriteInfo->SubItemId()) return;

  ClearSubItems();
  for (int i = 0; i < _spriteInfo->SubItemCount(); ++i) {
    const Handle<Node> crop = AddItem(loaded.loadObject, i, PlaceOfCrop(i));
    if (crop) _items.AddAll(crop->GetComponentsInChildren<Renderer>());
  }
  // The sort in `ShowSubItem` may have run before these renderers existed.
  UpdateSort();
}

void BuildingCropsComp::SetOrders(int buildingOrder) const {
  const Ref<MMapInfo> map = MapHelper::CurMapData();
  // With a building order of 10, four crops get 9 and a single one 11; on a half map both get 11.
  const bool isBehind = _spriteInfo->SubItemCount() > 1 && !(map && map->IsHalf());
  _items.SetBaseOrder(buildingOrder + (isBehind ? -1 : 1));
}

}  // namespace Tessel
