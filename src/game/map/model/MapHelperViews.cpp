// The builders of the map's views.

#include "engine/scene/Node.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/fog/MCloudInfo.h"
#include "game/map/model/fog/MLayerCloud.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/points/MPointOutInfo.h"
#include "game/map/model/sprites/MDecoEffectInfo.h"
#include "game/map/model/sprites/MSpriteExt.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/decoration/MDecoEffect.h"
#include "game/map/view/decoration/MDecoEffectDisplay.h"
#include "game/map/view/fog/MMapCloudDisplay.h"
#include "game/map/view/fog/MMapLayerCloud.h"
#include "game/map/view/layers/MBackgroundLayer.h"
#include "game/map/view/layers/MMapLayer.h"
#include "game/map/view/layers/MTerrainLayer.h"
#include "game/map/view/layers/MTerrainTile.h"
#include "game/map/view/markers/MMapPointDisplay.h"
#include "game/map/view/markers/MMapPoints.h"
#include "game/map/view/markers/MPinView.h"
#include "game/map/view/sprites/MMapSprite.h"

namespace Tessel {
namespace {

// The record learns of its view before the first draw, so code run by the two updates can already
// reach the view through the record.
template <class Record>
void BindAndShow(Record& record, MDisplay& view) {
  record.bindDisplay(&view);
  view.updateView();
  view.updatePos();
}

// The view gets its record, and any further context such as the map for a pin, before BindAndShow
// draws it. A new view class therefore needs a bindData that takes the same arguments in the same
// order.
template <class View, class Record, class... Context>
Handle<View> Build(Node& node, Record& record, Context&... context) {
  Handle<View> view = node.AddComponent<View>();
  view->bindData(record, context...);
  BindAndShow(record, *view);
  return view;
}

Node& NewNode(const std::string& name, const Handle<Node>& parent) {
  return *Node::Create(name, parent.Get());
}

// Tiles get no node of their own; they are bound to the tile map of their layer's view. The casts
// rely on createLayerView having picked the view class by the same layer type, and the caller must
// have checked that the layer has a view.
void BuildTile(MSpriteInfo& sprite, const MLayerInfo& layer) {
  const bool isTerrain = layer.LayerType() == MLayerType::Terrain;
  const auto tile = MakeRef<MTerrainTile>();
  tile->bindData(
      sprite, isTerrain ? layer.Display().As<MTerrainLayer>()->Map() : layer.Display().As<MBackgroundLayer>()->Map());
  BindAndShow(sprite, *tile);
}

}  // namespace

Handle<MMapView> MapHelper::createMapView(MMapInfo& mapinfo) {
  Handle<MMapView> view = NewNode(Format("_map{0}", MapCommon::NewSerialID()), nullptr).AddComponent<MMapView>();
  // Bound before the data loads, unlike in Build, because the builders of layers, pins and fog
  // take the map's display node as the parent for theirs.
  mapinfo.bindDisplay(view.Get());
  view->DisposeData();
  view->loadMapData(mapinfo);
  view->updateView();
  view->updatePos();
  return view;
}

Handle<MPinView> MapHelper::createFuncPointView(MFuncPoint& ptinfo, MMapInfo& mapinfo) {
  return Build<MPinView>(NewNode(Format("_pin{0}", ptinfo.PointId()), mapinfo.Display().GetNode()), ptinfo, mapinfo);
}

// A node passed in is used as it is, and the map's view is then not touched. Without one, the map
// must already have its view, since the new node hangs below it.
void MapHelper::createLayerView(MLayerInfo& layerinfo, MMapInfo& mapinfo, Node* layerobj) {
  Node& node = layerobj ? *layerobj : NewNode(layerinfo.Name(), mapinfo.Display().GetNode());
  switch (layerinfo.LayerType()) {
    case MLayerType::Sprite: Build<MMapLayer>(node, layerinfo); break;
    case MLayerType::Terrain: Build<MTerrainLayer>(node, layerinfo); break;
    // Types other than Sprite and Terrain are built as background, which matches the choice in
    // BuildTile.
    default: Build<MBackgroundLayer>(node, layerinfo); break;
  }
}

void MapHelper::createSpriteView(MSpriteInfo* spriteinfo, MLayerInfo* layerinfo) {
  // The layer's view has to exist first, so createLayerView comes before this; otherwise the
  // sprite is left without a view.
  if (!spriteinfo || !layerinfo || !layerinfo->Display()) return;

  if (layerinfo->LayerType() == MLayerType::Sprite) {
    Build<MMapSprite>(NewNode(SpriteNodeName(*spriteinfo), layerinfo->Display().GetNode()), *spriteinfo);
  } else {
    BuildTile(*spriteinfo, *layerinfo);
  }
}

void MapHelper::createPointView(MPointOutInfo* pointInfo, MMapView* mapview) {
  if (!pointInfo || !mapview) return;

  Build<MMapPointDisplay>(NewNode(pointInfo->Name(), mapview->MapPoints()->RootPoint()), *pointInfo);
}

// Does the steps of Build by hand, because the effect has to be bound to its map after bindData
// and before the first draw and placing.
void MapHelper::createDecoEffectView(MDecoEffectInfo* effectinfo, MMapView* mapview) {
  if (!effectinfo || !mapview) return;

  Node& node = NewNode(SpriteNodeName(*effectinfo), mapview->DecoEffect()->DisplayTransform());
  const Handle<MDecoEffectDisplay> view = node.AddComponent<MDecoEffectDisplay>();
  view->bindData(*effectinfo);
  effectinfo->bindMap(mapview->Data().Get());
  BindAndShow(*effectinfo, *view);
}

// The fog layer's node hangs below the map's node unless the caller supplies one, so a map without
// a view needs layerobj.
Handle<MMapLayerCloud> MapHelper::CreateLayerCloud(MLayerCloud& layerinfo, MMapInfo& mapinfo, Node* layerobj) {
  return Build<MMapLayerCloud>(layerobj ? *layerobj : NewNode("Cloud_Fog", mapinfo.Display().GetNode()), layerinfo);
}

void MapHelper::CreateSpriteCloud(MCloudInfo* spriteinfo, MLayerCloud* layerinfo) {
  // As with sprites, CreateLayerCloud has to have given the layer its view before its pieces can
  // be built.
  if (!spriteinfo || !layerinfo || !layerinfo->Display()) return;

  const std::string name = Format("[{0}_{1}]_id..", spriteinfo->RowIndex(), spriteinfo->ColIndex());
  Build<MMapCloudDisplay>(NewNode(name, layerinfo->Display().GetNode()), *spriteinfo);
}

// An id of 1 or more is used as given, so the caller must see to it that it is free. The result is
// null when applySprite makes no sprite for the type.
Ref<MSpriteInfo> MapHelper::CreateNewSprite(MSpriteType type, int resId, int rowIndex, int colIndex, int spriteId) {
  auto sprite = MSpriteExt::applySprite(type, spriteId < 1 ? MapCommon::NewCustomSerialId() : spriteId);
  if (!sprite) return nullptr;

  // Resource and cell are set before Build, since the node's name is made from the cell and the
  // view draws itself at once.
  sprite->SetResAndIndex(resId, 0);
  sprite->setGridPos(rowIndex, colIndex);
  sprite->SetIsPosDirty(true);
  // The null parent leaves the node outside any layer until the caller places the sprite.
  Build<MMapSprite>(NewNode(SpriteNodeName(*sprite), nullptr), *sprite);
  return sprite;
}

// Row 3, column 7 and id 5000001 give "[3_7]_5000001". The text is a snapshot, so a name made
// earlier does not follow a later move.
std::string MapHelper::SpriteNodeName(const MBaseSpriteInfo& sprite) {
  return Format("[{0}_{1}]_{2}", sprite.RowIndex(), sprite.ColIndex(), sprite.SpriteId());
}

}  // namespace Tessel
