/*
 * Follows map JSON from text to a filled map. The first test looks at MapFile::Parse alone; the
 * others load through MapHelper, either as a coroutine with a background parse or directly, and
 * then inspect the fixture's map, its grid and the sprite index. Input that is wrong in one place
 * costs only that place and a log entry, while a file that cannot be parsed leaves the map as it
 * was.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Task.h"
#include "game/map/model/file/MapFile.h"
#include "game/map/model/points/MFuncPoint.h"
#include "tests/game/support/MapFixture.h"

namespace Tessel {
namespace {

using MapLoading = MapFixture;

// Doubled braces are literal ones for Format; only {0} and {1} are filled in.
std::string Layer(MLayerType type, std::string_view cells) {
  return Format(R"({{"ltype":{0},"cwscale":1,"chscale":1,"rowcount":8,"colcount":8,"cells":[{1}]}})", type, cells);
}

std::string MapOf(std::string_view layers) {
  return Format(R"({{"lrowcount":8,"lcolcount":8,"layers":[{0}]}})", layers);
}

TEST(MapFile, ReadsCellsInBothForms) {
  using enum MSpriteType;
  // In the compact form the first field is the id, and in a sprite layer the fifth is the type and
  // the sixth the visibility. In a terrain layer the type stays Terrain whatever the fifth field
  // says. Three fields are too few, so the text is ignored and the long members count instead.
  // There mir gives variant 1 unless idx names another.
  const struct {
    MLayerType layer;
    const char* json;
    std::tuple<int, MSpriteType, bool, int> idTypeVisibleVariant;
  } cases[] = {
      {MLayerType::Sprite, R"({"i":"12,3,4,1005"})", {12, Terrain, true, 0}},
      {MLayerType::Sprite, R"({"i":"12,3,4,1005,3,0"})", {12, Building, false, 0}},
      {MLayerType::Terrain, R"({"i":"12,3,4,1005,3,1"})", {12, Terrain, false, 0}},
      {MLayerType::Sprite, R"({"i":"12,3,4000"})", {0, Terrain, true, 0}},
      {MLayerType::Sprite, R"({"i":"1,2,3","id":5,"t":2,"mir":true})", {5, MapRes, true, 1}},
      {MLayerType::Sprite, R"({"id":5,"t":2,"v":false,"mir":true,"idx":2})", {5, MapRes, false, 2}},
  };

  for (const auto& [layer, json, expected] : cases) {
    const MapFile::Cell cell = MapFile::Parse(MapOf(Layer(layer, json))).layers->at(0).cells.at(0);
    EXPECT_EQ(std::tuple(cell.id, cell.type, cell.visible, int{cell.propertyIndex}), expected) << json;
  }
}

TEST_F(MapLoading, FillsTheDocumentFromABackgroundParse) {
  const std::string json = R"({"lrowcount":8,"lcolcount":12,"mainlayerIndex":1,"maxSerialId":100,
      "nightcolor":"#FF8000","fogdata":[{"v":1},{"v":257},{}],"decoPoint":[{"eftype":3,"r":2,"c":3}],
      "fpoints":[{"ftype":1,"r":1,"c":2,"id":250},{"ftype":6,"pid":4,"vol":0.5}],"layers":[)" +
                           Layer(MLayerType::Terrain, R"({"i":"1,1,2,1"})") + "," +
                           Layer(MLayerType::Sprite, R"({"i":"40,5,6,4,3","tag":"barn","stn":"b_work"})") + "]}";

  // Both parameters are taken by value so that they live in the coroutine's frame; references to
  // the caller's arguments could dangle across the await.
  const auto load = [](Ref<MMapInfo> map, std::string json) -> Task<> {
    co_await MapHelper::loadJsonMapDataAsync(map, json);
  };
  // The handle turns false once the routine has finished. Until then the loop plays frames itself,
  // because the routine goes on only when its phase is resumed.
  for (const auto routine = Spawn(nullptr, load(map, json)); routine;) {
    Clock::BeginFrame();
    Routine::ResumeAll(FramePhase::AfterUpdate);
  }
  map->refreshLogicGrid();

  EXPECT_EQ(map->LogicColCount(), 12);
  EXPECT_EQ(map->MapDarkColor(), Color::FromRgb(0xFF8000));
  // Fog values are kept to eight bits, so 257 comes back as 257 - 256 = 1, and an entry without a
  // value reads 0.
  EXPECT_THAT(map->GetFogData(), testing::ElementsAre(1, 1, 0));
  EXPECT_EQ(map->DecoEffectCount(), 1);
  EXPECT_EQ(map->FindFuncPointByTypeAndPathId(MFuncType::FindPath, 4).at(0)->InitVolume, 0.5f);
  EXPECT_EQ(grid->EntryTerrainTag(), kGrass);
  // The barn is anchored at 5, 6 and its footprint reaches this cell too.
  EXPECT_EQ(grid->getPlaceTag(6, 7), 1);
  EXPECT_EQ(map->getMainLayer()->getSpriteInfo(5, 6), MapHelper::GetSpriteInfoByTag("barn"));
  EXPECT_EQ(MapHelper::GetSpriteInfoById(40)->BuildingStateString(), "b_work");
  // The counter has moved past 250, the highest id among the points, although the file claims a
  // maximum of 100.
  EXPECT_EQ(MapCommon::NewSerialID(), 253);
}

TEST_F(MapLoading, ABadCellIsDroppedWithoutATrace) {
  // Of these six cells two survive: the others repeat an id, lie outside the 8 by 8 map, or have
  // no usable type. The load still counts as a success.
  const auto cells = R"({"i":"40,1,1,3,2"}, {"i":"40,2,2,3,2","tag":"twin"}, {"i":"41,9,0,3,2","tag":"outside"},
                        {"id":42,"rid":3}, {"i":"43,4,4,3,6"}, {"i":"44,5,5,3,2"})";
  EXPECT_TRUE(MapHelper::loadJsonMapData(*map, MapOf(Layer(MLayerType::Sprite, cells))));

  EXPECT_EQ(log.Take("spriteId 重复：40"), 1);
  EXPECT_EQ(log.Take("InValid:9_0"), 1);
  EXPECT_EQ(log.Take("has no type"), 1);
  EXPECT_EQ(map->getLayer(0)->SpriteCount(), 2);
  // The first holder of an id wins; the repeated one at row 2 must not replace it.
  EXPECT_EQ(MapHelper::GetSpriteInfoById(40)->RowIndex(), 1);
  EXPECT_FALSE(MapHelper::GetSpriteInfoById(41));
  // Tags of dropped cells must not be left in the index, or a search by tag would find sprites
  // that are in no layer.
  EXPECT_TRUE(MapHelper::GetAllHasTagSprites().empty());
}

TEST_F(MapLoading, WhatExceedsTheLimitsIsSkipped) {
  const std::string layers = Join(std::vector(21, Layer(MLayerType::Sprite, "")), ",");
  // Neither point gives a position, so both fall on the same cell and the second is refused.
  MapHelper::loadJsonMapData(
      *map, R"({"lrowcount":900000,"lcolcount":900000,"fpoints":[{"ftype":1},{"ftype":1}],"layers":[)" + layers + "]}");

  EXPECT_EQ(log.Take("too large"), 1);
  EXPECT_EQ(log.Take("Point already exist"), 1);
  EXPECT_EQ(log.Take("层级个数超出上限20"), 1);
  EXPECT_EQ(map->LayerCount(), 20);
  // The global loading flag has to be cleared on this path and on a failed parse as well, since it
  // outlives the map being loaded.
  EXPECT_FALSE(MapCommon::MapLoading);
}

TEST_F(MapLoading, ATruncatedFileIsReportedAndChangesNothing) {
  EXPECT_FALSE(MapHelper::loadJsonMapData(*map, R"({"lrowcount":8,"lcolcount":8,"layers":[{)"));

  EXPECT_EQ(log.Take("cannot be read"), 1);
  // The parse comes before any change to the map, so even the valid size at the head of the text
  // is not taken over.
  EXPECT_EQ(map->LogicRowCount(), 0);
  EXPECT_FALSE(MapCommon::MapLoading);
}

}  // namespace
}  // namespace Tessel
