/*
 * Turns the JSON text of a map into a `MapFile` record. `Parse` decodes the text, `ReadMap` reads
 * the map's own members, and the arrays of layers, points and fog go element by element through
 * small readers. A layer's type is read before its cells, because it decides how a cell is
 * understood. Cells come in two forms, a compact string or separate members, and `ReadCell` brings
 * both to the same record. Missing members mostly take a default, so a map may leave out what it
 * does not need.
 */
#include "game/map/model/file/MapFile.h"

#include "game/framework/json/JsonParser.h"
#include "game/framework/util/GameUtil.h"
#include "game/map/model/file/JsonArrays.h"

namespace Tessel {
namespace {

// The length of "1,0,0,1".
constexpr size_t kShortestCompactCell = 7;

// Stored numbers are cast to the enumeration as they are. Without an explicit fallback, a missing
// member gives the enumerator numbered 0.
template <class Enum>
Enum ReadEnum(const JsonNode& json, std::string_view key, Enum fallback = {}) {
  return static_cast<Enum>(json.GetAttributeInt(key, static_cast<int>(fallback)));
}

float ReadFloat(const JsonNode& json, std::string_view key) {
  return static_cast<float>(json.GetAttributeNumber(key));
}

// White is handed over as the fallback colour.
Color ReadColor(const JsonNode& json, std::string_view key) {
  return GameUtil::HexToColorRGB(json.GetAttributeString(key), Color::White());
}

GridIndex ReadCellIndex(const JsonNode& json) {
  return {json.GetAttributeInt("r"), json.GetAttributeInt("c")};
}

MapFile::FuncPoint ReadFuncPoint(const JsonNode& json) {
  return {.type = ReadEnum<MFuncType>(json, "ftype"),
          .cell = ReadCellIndex(json),
          .id = json.GetAttributeInt("id"),
          .configId = json.GetAttributeInt("cid"),
          .effRadius = json.GetAttributeInt("erid"),
          .soundId = json.GetAttributeInt("sid"),
          .volume = ReadFloat(json, "vol"),
          .pitch = ReadFloat(json, "pit"),
          .percent3D = ReadFloat(json, "p3d"),
          .maxRadius = ReadFloat(json, "max"),
          .minRadius = ReadFloat(json, "min"),
          .pathId = json.GetAttributeInt("pid"),
          .pathIndex = json.GetAttributeInt("pindex")};
}

MapFile::DecoPoint ReadDecoPoint(const JsonNode& json) {
  return {.type = ReadEnum<MDecoEffectType>(json, "eftype"),
          .cell = ReadCellIndex(json),
          .id = json.GetAttributeInt("id"),
          .resId = json.GetAttributeInt("res"),
          .scope = json.GetAttributeInt("scp")};
}

// Keeps the low eight bits only: 255 stays 255, while 257 becomes 1.
uint8_t ReadFogByte(const JsonNode& json) {
  return static_cast<uint8_t>(json.GetAttributeInt("v"));
}

// "id,row,col,resId", then the type on sprite layers only, then whether it is visible; the last two may be missing.
MapFile::Cell ReadCompactCell(std::string_view text, MLayerType layerType) {
  constexpr size_t kRequiredParts = 4;
  const auto parts = Split(text, ',');
  // Too few parts give a default cell instead of an error, so the cell still takes a place in the
  // layer's list.
  if (parts.size() < kRequiredParts) return {};

  MapFile::Cell cell{
      .id = ParseInt(parts[0]), .at = {ParseInt(parts[1]), ParseInt(parts[2])}, .resId = ParseInt(parts[3])};
  // `next` walks over the optional parts. On a sprite layer "12,3,4,501,2,0" is object 12 at row
  // 3, column 4, with resource 501, type 2 (`MapRes`), hidden. On other layers no type is
  // expected, so in "12,3,4,501,0" the fifth part is already the visibility.
  size_t next = kRequiredParts;
  if (layerType == MLayerType::Sprite && next < parts.size())
    cell.type = static_cast<MSpriteType>(ParseInt(parts[next++]));
  // Only 1 means visible. When the part is missing, the record's own default stands.
  if (next < parts.size()) cell.visible = ParseInt(parts[next]) == 1;
  return cell;
}

// Here `v` is the cell's visibility, true when missing; in the fog array the same key holds a
// number.
MapFile::Cell ReadKeyedCell(const JsonNode& json) {
  return {.id = json.GetAttributeInt("id"),
          .type = ReadEnum<MSpriteType>(json, "t"),
          .at = ReadCellIndex(json),
          .resId = json.GetAttributeInt("rid"),
          .visible = json.GetAttributeBool("v", true)};
}

MapFile::Cell ReadCell(const JsonNode& json, MLayerType layerType) {
  const std::string compact = json.GetAttributeString("i");
  // A missing or too short "i" selects the form with separate members. The remaining members below
  // are read the same way for both forms.
  auto cell = compact.size() >= kShortestCompactCell ? ReadCompactCell(compact, layerType) : ReadKeyedCell(json);

  const int index = json.GetAttributeInt("idx");
  // A mirrored cell without an index of its own becomes variant 1. An explicit index wins: `idx` 3
  // with `mir` set stays 3.
  cell.propertyIndex = static_cast<int16_t>(index == 0 && json.GetAttributeBool("mir") ? 1 : index);
  const auto limit = ReadEnum<MVisibleLimit>(json, "vlm");
  // Numbers outside 0 to 2 are dropped, and the record keeps its default limit.
  if (limit >= MVisibleLimit::Always && limit <= MVisibleLimit::HighOnly) cell.visibleLimit = limit;

  cell.visibleInStory = json.GetAttributeBool("vis", true);
  cell.direction = static_cast<uint8_t>(json.GetAttributeInt("dr"));
  cell.stateNumber = json.GetAttributeInt("st");
  cell.stateName = json.GetAttributeString("stn");
  // Tags are read on sprite layers only; elsewhere the field keeps its default.
  if (layerType == MLayerType::Sprite) cell.tag = json.GetAttributeString("tag");
  return cell;
}

MapFile::Layer ReadLayer(const JsonNode& json) {
  // Kept in a local because the lambda for the cells needs it as well.
  const auto type = ReadEnum<MLayerType>(json, "ltype");
  return {.type = type,
          .name = json.GetAttributeString("lname"),
          .sortType = ReadEnum<LayerSortType>(json, "sorttype"),
          .matType = ReadEnum<MLayerMatType>(json, "mtype"),
          .cellWidthScale = json.GetAttributeInt("cwscale"),
          .cellHeightScale = json.GetAttributeInt("chscale"),
          .rowCount = json.GetAttributeInt("rowcount"),
          .colCount = json.GetAttributeInt("colcount"),
          .localX = json.GetAttributeInt("localx"),
          .localY = json.GetAttributeInt("localy"),
          .cells = ReadJsonArray(json, "cells", [&](const JsonNode& cell) { return ReadCell(cell, type); })};
}

// Two defaults differ from zero on purpose: a map without `vmode` is isometric, and one without
// `mainlayerIndex` gets -1, which cannot be taken for the first layer.
MapFile ReadMap(const JsonNode& json) {
  MapFile file{.mapId = json.GetAttributeInt("mapid"),
               .viewMode = ReadEnum(json, "vmode", MViewMode::Isometric),
               .cellWidth = json.GetAttributeInt("basecw"),
               .cellHeight = json.GetAttributeInt("basech"),
               .rowCount = json.GetAttributeInt("lrowcount"),
               .colCount = json.GetAttributeInt("lcolcount"),
               .mainLayerIndex = json.GetAttributeInt("mainlayerIndex", -1),
               .maxSerialId = json.GetAttributeInt("maxSerialId"),
               .leftMargin = json.GetAttributeInt("lm"),
               .rightMargin = json.GetAttributeInt("rm"),
               .topMargin = json.GetAttributeInt("tm"),
               .bottomMargin = json.GetAttributeInt("bm"),
               .cloudEffect = json.GetAttributeBool("cloudEffect"),
               .night = json.GetAttributeBool("nightactive"),
               .nightColor = ReadColor(json, "nightcolor"),
               .pointLightColor = ReadColor(json, "plightcolor"),
               .mapType1 = json.GetAttributeString("t1"),
               .mapType2 = json.GetAttributeString("t2"),
               .funcPoints = ReadJsonArray(json, "fpoints", ReadFuncPoint),
               .decoPoints = ReadJsonArray(json, "decoPoint", ReadDecoPoint),
               .fogData = ReadJsonArray(json, "fogdata", ReadFogByte)};
  if (json.ContainsAttribute("layers")) file.layers = ReadJsonArray(json, "layers", ReadLayer);
  return file;
}

}  // namespace

MapFile MapFile::Parse(std::string_view json) {
  return ReadMap(*JsonParser(json).Decode());
}

}  // namespace Tessel
