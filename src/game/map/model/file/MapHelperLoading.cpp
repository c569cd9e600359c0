// Turns a map file into a document. Whatever is wrong with one layer, cell or point costs only that one.

#include <algorithm>
#include <unordered_set>

#include "engine/base/Task.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/file/MapFile.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MDecoEffectInfo.h"
#include "game/map/model/sprites/MSpriteExt.h"
#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {
namespace {

// Fills a sprite before AddCell hands it to the tag index and the layer, so both receive it with
// its position, tag and state already set.
void SetUpSprite(MSpriteInfo& sprite, const MapFile::Cell& cell) {
  if (cell.type == MSpriteType::Terrain) {
    sprite.setFixedSize(1, 1);
  } else {
    sprite.setCustomSize(1, 1);
  }
  sprite.setGridPos(cell.at.Row, cell.at.Col);
  sprite.SetResAndIndex(cell.resId, cell.propertyIndex);
  sprite.SetVisible(cell.visible);
  sprite.SetTag(cell.tag);
  sprite.SetVisibleLimitRT(cell.visibleLimit);
  sprite.SetVisibleInStroy(cell.visibleInStory);

  // A direction of 0 means that the file gives none. The default direction and the rotation are
  // set together so that they agree.
  if (cell.direction != 0 && sprite.Is3DModel()) {
    sprite.SetDefDir(cell.direction);
    sprite.setRotateAngle(MapHelper::GetDir2Angle(cell.direction));
  }

  // The name wins: a cell with a name and stateNumber 2 takes the name, and the number is
  // converted only when the name is empty.
  const std::string state = cell.stateName.empty() ? MapHelper::BStateInt2String(cell.stateNumber) : cell.stateName;
  sprite.SetBuildingState(state, /*force=*/false);
}

// `MapLoading` is on for as long as one of these exists.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(MMapInfo& map) : _map(map) { MapCommon::MapLoading = true; }
  // Runs even if Build throws, so a failed load can't leave the flag on. The flag is a plain bool
  // and not a count, so builders must not overlap: the first to end would switch it off for the
  // other.
  ~DocumentBuilder() { MapCommon::MapLoading = false; }

  // Old tagged sprites go first, because AddCell registers the new ones in the same index. The
  // main layer index waits until the layers it refers to have been added.
  void Build(const MapFile& file) {
    MapHelper::ClearAllHasTagSprites();
    ApplySettings(file);
    for (const auto& point : file.funcPoints) AddFuncPoint(point);
    for (const auto& point : file.decoPoints) AddDecoPoint(point);
    if (!file.layers) return;

    for (const auto& layer : *file.layers) AddLayer(layer);
    _map.SetMainLayerIndex(file.mainLayerIndex);
    // New ids must start above every id in use, even if the file's own maximum is too low. With
    // maxSerialId 40 and a largest record id of 57, this passes 58.
    MapCommon::InitMaxSerialId(std::max(file.maxSerialId, _maxId) + 1);
  }

 private:
  void ApplySettings(const MapFile& file) {
    _map.SetViewMode(file.viewMode);
    _map.setCellSize(file.cellWidth, file.cellHeight);
    _map.setMapSize(file.rowCount, file.colCount);
    _map.SetRoundLimit(file.leftMargin, file.rightMargin, file.topMargin, file.bottomMargin);
    _map.SetCurrMapType(file.mapType1, file.mapType2);
    _map.SetCloudEffectActive(file.cloudEffect);
    _map.MapId = file.mapId;
    _map.SetNightEffect(file.night);
    _map.SetMapDarkColor(file.nightColor);
    _map.SetMapPLightColor(file.pointLightColor);
    _map.SetFogData(file.fogData);
  }

  void AddFuncPoint(const MapFile::FuncPoint& record) {
    // Counted before the map can refuse the point, so a refused record still reserves its id.
    _maxId = std::max(_maxId, record.id);
    const auto point = _map.addFuncPoint(record.cell.Row, record.cell.Col, record.type);
    if (!point) return;

    point->SetPointId(record.id);
    point->ConfigId = record.configId;
    point->PathId = record.pathId;
    point->PathIndex = record.pathIndex;
    point->EffRadius = record.effRadius;

    // The sound comes first: the file's numbers replace those of its row.
    point->SetSoundId(record.soundId);
    point->InitVolume = record.volume;
    point->InitPitch = record.pitch;
    point->Percent3D = record.percent3D;
    point->MaxRid = record.maxRadius;
    point->MinRid = record.minRadius;
  }

  void AddDecoPoint(const MapFile::DecoPoint& record) {
    _maxId = std::max(_maxId, record.id);
    const auto point = _map.addDecoEffect(record.cell.Row, record.cell.Col, record.type);
    point->SetResAndIndex(record.resId, 0);
    point->SetScope(record.scope);
  }

  void AddLayer(const MapFile::Layer& record) {
    const auto layer = _map.addLayer();
    if (!layer) return;

    // The layer already has its index from addLayer; passing it back keeps it while the type is
    // set.
    layer->initLayer(layer->LayerIndex, record.type);
    // The grid must have its size before any cell is added, since Admit checks each position
    // against the layer.
    layer->initGrid(record.cellWidthScale, record.cellHeightScale, record.rowCount, record.colCount);
    layer->MoveTo(record.localX, record.localY);
    layer->SetMatType(record.matType);
    layer->SetName(record.name);
    layer->SetSortType(record.sortType);
    for (const auto& cell : record.cells) AddCell(*layer, cell);
  }

  // Drops clouds and cells without a usable id or resource silently, while Admit logs a missing
  // type or a repeated id. Tagged sprites are indexed as well as added to the layer.
  void AddCell(MLayerInfo& layer, const MapFile::Cell& cell) {
    if (cell.type == MSpriteType::Cloud || cell.id <= 0 || cell.resId <= 0) return;

    // Raised before Admit, so that the id of a rejected cell isn't handed out again later.
    _maxId = std::max(_maxId, cell.id);
    if (!Admit(layer, cell)) return;

    const auto sprite = MSpriteExt::applySprite(cell.type, cell.id);
    SetUpSprite(*sprite, cell);
    if (!cell.tag.empty()) MapHelper::AddSpriteWithTag(sprite.Get());
    layer.addSprite(sprite.Get());
  }

  // Asked before a record is taken from the pool, since a record on no layer would never be disposed.
  bool Admit(const MLayerInfo& layer, const MapFile::Cell& cell) {
    if (cell.type == MSpriteType::None) {
      Debug::LogError(Format("Sprite {0} of map {1} has no type", cell.id, _map.Name));
      return false;
    }
    // Ids are unique across the whole map and not per layer, since one set serves every AddLayer
    // call. If two layers both hold id 12, the first one keeps it and the second is logged and
    // dropped.
    if (!_spriteIds.insert(cell.id).second) {
      Debug::LogError(Format("spriteId 重复：{0}", cell.id));
      return false;
    }
    return layer.CheckCell(cell.at.Row, cell.at.Col);
  }

  MMapInfo& _map;
  std::unordered_set<int> _spriteIds;
  int _maxId = 0;
};

// Holds either a file or the reason why there is none, so that a syntax error can travel back from
// a background thread as a value and be logged by Fill.
struct ParsedText {
  std::optional<MapFile> file;
  std::string error;
};

// Only syntax errors become a result; any other exception passes through to the caller.
ParsedText TryParse(std::string_view json) {
  try {
    return {.file = MapFile::Parse(json)};
  } catch (const JsonSyntaxError& error) {
    return {.error = error.what()};
  }
}

// An unreadable file returns false before the map is touched, so its former content stays.
bool Fill(MMapInfo& map, const ParsedText& parsed) {
  if (!parsed.file) {
    Debug::LogError(Format("Map {0} cannot be read: {1}", map.Name, parsed.error));
    return false;
  }

  // The temporary builder lives until the end of this statement, which keeps MapLoading on for
  // exactly the length of the build.
  DocumentBuilder(map).Build(*parsed.file);
  return true;
}

}  // namespace

bool MapHelper::loadJsonMapData(MMapInfo& map, std::string_view jsonTxt) {
  return Fill(map, TryParse(jsonTxt));
}

// Both parameters are taken by value because the coroutine outlives the call: the reference holds
// the map across the wait, and the lambda owns the text that the parser views. Only parsing goes
// to the background; the map is filled after the wait.
Task<bool> MapHelper::loadJsonMapDataAsync(Ref<MMapInfo> map, std::string jsonTxt) {
  Task<ParsedText> parsing = RunInBackground([text = std::move(jsonTxt)] { return TryParse(text); });
  const ParsedText parsed = co_await parsing;
  co_return Fill(*map, parsed);
}

}  // namespace Tessel
