/*
 * Places, hides, moves and removes sprites on the fixture's map and checks the render orders,
 * registries, states and markers that follow. Tests on drawing order change the sprites first, run
 * map->onFrame and then read the orders. The last two tests add layers and a map view, and they
 * destroy the view's node themselves so that it does not stay in the scene.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "game/map/model/editor/MEditorObject.h"
#include "game/map/model/points/MPointOutInfo.h"
#include "game/map/view/MMapView.h"
#include "tests/game/support/MapFixture.h"

namespace Tessel {
namespace {

class MapSprites : public MapFixture {
 protected:
  MapSprites() { MakeMeadow(12, 12); }

  static bool IsDrawnOver(const Ref<MSpriteInfo>& front, const Ref<MSpriteInfo>& back) {
    return front->RenderOrder() > back->RenderOrder();
  }
};

// Numbering starts at -10990 and rises by 10. The rug comes first as ground, then the barn at 8,8
// and then the one at 2,2, so larger cells lie further back. The hidden barn gets no number, keeps
// 0 and is left out of the count.
TEST_F(MapSprites, AreNumberedGroundFirstAndThenBackToFront) {
  const auto near = Put(kBarn, 2, 2);
  const auto rug = Put(kRug, 0, 0);
  const auto hidden = Put(kBarn, 5, 5);
  const auto far = Put(kBarn, 8, 8);
  objects->changeSpriteVisibleLevel(hidden.Get(), VisibleLevel::Invisible);
  map->onFrame(0, 0);

  EXPECT_EQ(rug->RenderOrder(), -10990);
  EXPECT_EQ(far->RenderOrder(), -10980);
  EXPECT_EQ(near->RenderOrder(), -10970);
  EXPECT_EQ(hidden->RenderOrder(), 0);
  EXPECT_EQ(objects->SpriteCount(), 3);
}

TEST_F(MapSprites, AWalkerPassesBehindAndInFrontOfABuilding) {
  const auto barn = Put(kBarn, 5, 5);
  const auto hen = Put(kHen, 2, 2);
  hen->SetStaticDisplay(false);
  map->onFrame(0, 0);
  EXPECT_TRUE(IsDrawnOver(hen, barn));

  // The hen starts nearer than the barn at 5,5 and ends behind it, so the same pair must swap its
  // order after the next frame.
  MapHelper::SwapSprite(hen.Get(), 8, 8);
  map->onFrame(0, 0);
  EXPECT_TRUE(IsDrawnOver(barn, hen));
}

TEST_F(MapSprites, OneHiddenAndShownWithinAFrameIsListedOnce) {
  const auto barn = Put(kBarn, 5, 5);
  objects->changeSpriteVisibleLevel(barn.Get(), VisibleLevel::Invisible);
  // No frame runs between the two changes, so a list that simply appended on showing would count
  // the barn twice.
  objects->changeSpriteVisibleLevel(barn.Get(), VisibleLevel::Visible);
  EXPECT_EQ(objects->SpriteCount(), 1);
}

TEST_F(MapSprites, ARemovedSpriteLeavesEveryRegistryAndForgetsItsState) {
  const auto below = Put(kRug, 5, 5);
  const auto hen = Put(kHen, 5, 5);
  // Read while the hen is still on the map, so the lookup after removal does not depend on what
  // the sprite itself still holds.
  const int id = hen->SpriteId();
  hen->SetTag("npc_hen");
  hen->SetIsEditting(true);
  EXPECT_EQ(MapHelper::GetSpriteInfoByTagStart("npc"), hen);
  // Two sprites share this cell. The lookup answers with the hen, and falls back to the rug once
  // the hen is gone.
  EXPECT_EQ(objects->getSpriteInfo(5, 5), hen);

  objects->removeSprite(hen.Get());
  EXPECT_FALSE(MapHelper::GetSpriteInfoById(id));
  EXPECT_FALSE(Contains(MapHelper::GetAllHasTagSprites(), hen));
  EXPECT_FALSE(hen->IsEditting());
  EXPECT_EQ(objects->getSpriteInfo(5, 5), below);

  // After its removal the sprite counts as recycled, so a dispose at this point is reported in the
  // log exactly once.
  hen->dispose();
  EXPECT_EQ(log.Take("has been recyled"), 1);
}

TEST_F(MapSprites, AStateNeedsAnAnimationUnlessItIsForced) {
  const auto barn = Put(kBarn, 5, 5);
  // The barn has no animation under this name yet, so the unforced request is dropped and the
  // state stays empty.
  barn->SetBuildingState("b_work", /*force=*/false);
  EXPECT_EQ(barn->BuildingStateString(), "");

  barn->SetBuildingState("b_work", /*force=*/true);
  EXPECT_EQ(barn->BuildingStateString(), "b_work");

  barn->AddBuildingAniState("b_idle");
  barn->SetBuildingState("b_idle", /*force=*/false);
  EXPECT_EQ(barn->BuildingStateString(), "b_idle");
}

TEST_F(MapSprites, AnEndlessMarkerEndsWithItsSprite) {
  const auto rock = Put(kRock, 5, 5);
  MPointOutInfo marker;
  // With ignoreTime set, the end at 100 has no effect, and the marker is still running at 5000.
  marker.bindData(rock.Get(), PointType::Arrow, /*end=*/100, /*lightDelay=*/0, /*ignoreTime=*/true);
  // Ending is asked for with a different rock, so the marker bound to the first one goes on.
  marker.ImEndTime(PointType::Arrow, Put(kRock, 8, 8).Get());
  EXPECT_FALSE(marker.Tigger(5000));

  objects->removeSprite(rock.Get());
  EXPECT_TRUE(marker.Tigger(5001));
}

TEST_F(MapSprites, ABombSelectionFadesOutForThreeSeconds) {
  const auto rock = Put(kRock, 5, 5);
  MPointOutInfo marker;
  marker.bindData(rock.Get(), PointType::BombSelected, /*end=*/0, /*lightDelay=*/0, /*ignoreTime=*/true);
  // This call gives the marker its current time. ImEndTime takes no time of its own, so the fade
  // runs from 1000 to 4000: still going at 3999, finished at 4000.
  marker.Tigger(1000);

  marker.ImEndTime(PointType::BombSelected, rock.Get());
  EXPECT_FALSE(marker.Tigger(3999));
  EXPECT_TRUE(marker.Tigger(4000));
}

using MapDrawOrder = MapFixture;

// Layers below the main one share a sorting layer three by three, the main layer has one of its own, and the layers
// above it share them three by three again; within a shared sorting layer each takes its own range of orders.
TEST_F(MapDrawOrder, LayersShareSortingLayersInThreesAroundTheMainOne) {
  for (int i = 0; i < 9; ++i) AddLayer(MLayerType::Sprite, 4, 4);
  const auto view = MapHelper::createMapView(*map);

  struct Expected {
    int mainLayer;
    int layer;
    std::string_view sortingLayer;
    int startOrder;
  };
  // With main layer 4, layers 0 to 2 fill layer0 at starts 20000 apart, layer 3 opens layer1, the
  // main layer has layer2, and 5 to 7 fill layer3. The main layer starts at -11000 wherever it is.
  // With main layer 0 nothing lies below, yet it still takes layer1.
  const Expected table[] = {
      {4, 0, "layer0", -31000}, {4, 1, "layer0", -11000}, {4, 2, "layer0", 9000},   {4, 3, "layer1", -31000},
      {4, 4, "layer2", -11000}, {4, 5, "layer3", -31000}, {4, 6, "layer3", -11000}, {4, 7, "layer3", 9000},
      {4, 8, "layer4", -31000}, {0, 0, "layer1", -11000}, {0, 1, "layer2", -31000}, {0, 3, "layer2", 9000},
      {0, 4, "layer3", -31000}, {7, 6, "layer2", -31000}, {7, 7, "layer3", -11000}, {7, 8, "layer4", -31000}};
  for (const auto& [mainLayer, layer, sortingLayer, startOrder] : table) {
    // The layers stay the same and just the main index changes, so the answers must follow the
    // current index.
    map->SetMainLayerIndex(mainLayer);
    EXPECT_EQ(MapCommon::EngineLayerId2SortLayer(layer), sortingLayer)
        << "layer " << layer << ", main layer " << mainLayer;
    EXPECT_EQ(MapCommon::EngineLayerId2StartSortIndex(layer), startOrder)
        << "layer " << layer << ", main layer " << mainLayer;
  }
  view->GetNode().DestroyNow();
}

using MapEditing = MapFixture;

TEST_F(MapEditing, ACancelledBombLeavesNothingBehindForTheNextEdit) {
  AddLayer(MLayerType::Sprite, 8, 8);
  map->SetMainLayerIndex(0);
  const auto view = MapHelper::createMapView(*map);
  const auto bomb = MapHelper::CreateNewSprite(MSpriteType::Building, kBarn, 2, 3, /*spriteId=*/0);

  MEditorObject editor;
  editor.bindMap(map.Get());
  editor.setEditorObjData(bomb.Get(), /*isNew=*/true);
  editor.SetIsBomb(true);
  EXPECT_EQ(Vec2(editor.X(), editor.Y()), Vec2(32, 80));

  // The bomb was handed over as new, so cancelling recycles it. A bomb flag left set would carry
  // over into the next edit.
  editor.OnEditCancel(0);
  EXPECT_TRUE(bomb->IsRecyled());
  EXPECT_FALSE(editor.EditObject());
  EXPECT_FALSE(editor.IsBomb());
  view->GetNode().DestroyNow();
}

}  // namespace
}  // namespace Tessel
