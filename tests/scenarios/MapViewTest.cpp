/*
 * Checks the home map's view in a running game by reading back node states, renderer settings,
 * sprite names and captured pixels. The fixture boots the game with its own stage in place of the
 * login stage, loads the map's JSON, creates the view from it and points the camera at an oak that
 * many of the scenarios act on. Scenarios then change the map model or the view and let game time
 * run where the effect needs it, because a component on the view's node is what hands each frame
 * to the map. Some checks run no frame in between, and there the effect has to be immediate.
 */
#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/boot/stages/BaseStage.h"
#include "game/boot/stages/GameStageFactory.h"
#include "game/boot/stages/StageManager.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/editor/MEditorObject.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/celleffects/MTopEffect.h"
#include "game/map/view/markers/MMapPoints.h"
#include "game/map/view/meshes/BatchGroup.h"
#include "game/map/view/meshes/BatchUtils.h"
#include "game/map/view/meshes/IsometricSprite.h"
#include "game/map/view/overlays/MapGridRuler.h"
#include "game/map/view/placement/TransformQTask.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/production/crops/PlantCropsNode.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/ui/UICollection.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

// Adds nothing to BaseStage, so the boot comes to rest here, and SetUp can tell by the type that
// it has arrived.
struct MapOnlyStage : BaseStage {
  MapOnlyStage() : BaseStage(StageConst::STAGE_LOGIN) {}
};

// Drives the map while no world does: without it onFrame would not be called from here and timed
// effects would stand still. It passes virtual time, the clock that the scenarios advance.
struct MapFrames : Component {
  void OnUpdate() override { MapHelper::CurMap()->onFrame(VirtualTime::CurTime, VirtualTime::Delta); }
};

// The home island's view after a real boot, without a world, a save or any panel around it.
class MapView : public support::Scenario {
 protected:
  // The order matters: the scene must be loaded before its camera is set up, the map data read
  // before a view is made of it, and the oak looked up by its tag only once the map is filled.
  void SetUp() override {
    game.Launch();
    game.RunFrames(2);
    // Stands in for a finished sign-in, which the boot waits for before it moves on to the login
    // stage.
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_USER_LOGIN_State);
    game.RunUntil([] { return TesselGame::GetStageManager().CurrentStage().As<MapOnlyStage>() != nullptr; });
    UICollection::GetIns().CloseUI(UIPanel::Loading, /*anim=*/false);
    Scene::Load("WorldScene");
    MapCommon::InitSceneCamera(Camera::Main().Get());
    MapCommon::CloudActive = true;

    // A fatal check, since everything after it needs a filled map.
    ASSERT_TRUE(MapHelper::loadJsonMapData(
        *map, Files::Read(game.backendSettings.contentDir / "package/maps/home.map").value()));
    view = MapHelper::createMapView(*map);
    view->setCurrentLayer(map->MainLayerIndex());
    view->GetNode().AddComponent<MapFrames>();
    oak = MapHelper::GetSpriteInfoByTag("oak1");
    LookAt(oak->Display().GetNode()->Position());
    // Leaves time for the models to appear: the first scenario takes the oak's model without
    // waiting any further.
    game.RunFor(3);
  }

  // Moves the camera at once, without a pan, and keeps it CAMERA_FAR_DIS in front of the map's
  // plane at z = 0.
  static void LookAt(Vec2 place) { Camera::Main()->GetNode().SetPosition(Vec3(place, -MMapConst::CAMERA_FAR_DIS)); }

  static int Outlined(const Node& model) {
    return std::ranges::count_if(model.GetComponentsInChildren<Renderer>(), [](const Handle<Renderer>& renderer) {
      return renderer->SharedMaterial()->Name() == "yellowoutline";
    });
  }

  // Takes shares of the picture with y counted from the bottom, as in the viewport, while bitmap
  // rows count from the top: y = 0.75 in a frame 720 high reads row 180. The result is the sum of
  // the three channels. Keep x below 1 and y above 0, or the pixel lies just outside the frame.
  static int BrightnessAt(Vec2 share) {
    const Bitmap frame = Rendering::CaptureFrame();
    const Color32 color = frame.At(ToInt(share.x * frame.Width()), ToInt((1 - share.y) * frame.Height()));
    return color.r + color.g + color.b;
  }

  void ClearAllResources() {
    map->beginImportingData();
    for (const auto& [id, sprite] : MapHelper::SpritesById(MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes))) {
      map->getMainLayer()->removeSprite(sprite.Get());
    }
    map->endImportingData();
    game.RunFor(3);
  }

  // A lifted cloud is told by its disabled renderer, so clouds that stay in the scene but are
  // switched off do not count.
  static int CloudsShown() {
    return std::ranges::count_if(Scene::Find("Cloud_Fog")->GetComponentsInChildren<MeshRenderer>(),
                                 [](const Handle<MeshRenderer>& cloud) { return cloud->IsEnabled(); });
  }

  // Registered as the fixture is constructed, and so before SetUp launches the game and the boot
  // looks for its login stage.
  const StageRegistration<MapOnlyStage> stage{StageConst::STAGE_LOGIN};
  Ref<MMapInfo> map = MakeRef<MMapInfo>("home");
  Handle<MMapView> view;
  Ref<MSpriteInfo> oak;
};

TEST_F(MapView, AModelIsSortedOutlinedAndReturnedToTheCacheAsItCame) {
  const Handle<MMapSprite> sprite = oak->Display().As<MMapSprite>();
  const Handle<Node> model = sprite->GetRenderFullObject();
  const Handle<Renderer> picture = model->GetComponentsInChildren<Renderer>().back();
  EXPECT_EQ(picture->SortingLayerName(), MapCommon::EngineLayerId2SortLayer(map->MainLayerIndex()));
  // The order on show is the model's own plus the sprite's: 302 with a RenderOrder of 300 means
  // the model was authored with 2. The cache must get it back with that 2, or the next user would
  // add to a wrong base.
  const int authoredOrder = picture->SortingOrder() - oak->RenderOrder();

  sprite->OnLightRender();
  EXPECT_GT(Outlined(*model), 0);
  game.Screenshot("map_outline");

  // Removed while still outlined, so that the return to the cache has an outline to take off.
  map->getMainLayer()->removeSprite(oak.Get());
  game.RunFrames(1);
  // The display is gone, but the model's handle still works, because the model went to the cache
  // instead of being destroyed.
  EXPECT_FALSE(sprite);
  EXPECT_EQ(Outlined(*model), 0);
  EXPECT_EQ(picture->SortingOrder(), authoredOrder);
}

TEST_F(MapView, TheFogLiftsAsTheWayIsCleared) {
  Camera::Main()->SetOrthographicSize(20);
  LookAt({0, 20});
  game.Screenshot("map_island");
  const int cloudsAtFirst = CloudsShown();
  EXPECT_GT(cloudsAtFirst, 0);

  ClearAllResources();
  // A strict comparison after an integer division: of 41 clouds at first, 41 / 4 = 10, so at most
  // 9 may be left.
  EXPECT_LT(CloudsShown(), cloudsAtFirst / 4);
}

TEST_F(MapView, LandThatWasOpenFromTheStartShowsItsObjectsAgainAfterBeingCutOff) {
  const Ref<MSpriteInfo> field = MapHelper::GetSpriteInfoByTag("field1");
  // One column wide and as high as the whole map, two blocks past the field, so that no way leads
  // around it.
  const int wallColumn = field->ColIndex() + 2 * MGridBlock::BLOCK_CELL_SIZE;
  // Takes the member function to call, so that the wall is removed with exactly the arguments it
  // was built with.
  const auto setWall = [&](auto post) {
    (map->LogicGrid().Get()->*post)(0, wallColumn, map->LogicRowCount(), 1, /*tag=*/1, /*stamp=*/0, /*fullblock=*/true,
                                    /*isstatictag=*/true, /*isground=*/false);
    map->refreshAccessible();
    game.RunFor(1);
  };

  setWall(&MGridInfo::appendCellPassTag);
  // Fatal, because the last check would prove nothing if the field had not been hidden first.
  ASSERT_EQ(field->DisplayOrder(), MSpriteInfo::kDisplayHidden);
  setWall(&MGridInfo::removeCellPassTag);
  EXPECT_EQ(field->DisplayOrder(), MSpriteInfo::kDisplayFull);
}

TEST_F(MapView, CropsOutlastALateStageAndAChangeOfModel) {
  constexpr int kSprout = 202301;
  constexpr int kGrowing = 202302;
  constexpr int kRipe = 202303;
  constexpr int kLargeField = 202027;
  const Ref<MSpriteInfo> field = MapHelper::GetSpriteInfoByTag("field1");
  // Joins the names of the crops' sprites, so equal strings mean the same pictures in the same
  // order. The bed is looked up on each call, since a change of model replaces it.
  const auto crops = [&] {
    game.RunFor(0.5);
    const Node& bed = field->GetRenderFullObject()->GetComponentInChildren<PlantCropsNode>()->GetNode();
    std::string names;
    for (const auto& crop : bed.GetComponentsInChildren<SpriteRenderer>()) names += crop->GetSprite()->Name();
    return names;
  };
  field->InitSubItemCount(1);
  field->SetSubItem(kRipe);
  const std::string ripe = crops();
  // With an empty string here, the comparisons below would also pass for a bare field.
  ASSERT_NE(ripe, "");

  // The ripe stage is in the cache, and so overtakes the other.
  field->SetSubItem(kSprout);
  field->SetSubItem(kRipe);
  EXPECT_EQ(crops(), ripe);

  field->SetResAndIndex(kLargeField, 0);
  field->RefreshView();
  EXPECT_EQ(crops(), ripe);

  // A stage that cannot be loaded leaves the last one standing.
  MapObjectEx::GetMapObjById(kSprout)->res_path = "objects/missing";
  field->SetSubItem(kSprout);
  EXPECT_EQ(crops(), ripe);
  EXPECT_GT(game.Errors().Take("objects/missing"), 0);

  // The field is removed while this stage may still be loading. The half second after it lets a
  // late result arrive for a field that has gone.
  field->SetSubItem(kGrowing);
  map->getMainLayer()->removeSprite(field.Get());
  game.RunFor(0.5);
}

TEST_F(MapView, HalfModeLeavesOnlyTheSelectedBuildingStandingAndAHuntGreysItsArea) {
  const Ref<MSpriteInfo> yard = MapHelper::GetSpriteInfoByTag("yard");
  const Ref<MSpriteInfo> field = MapHelper::GetSpriteInfoByTag("field1");
  LookAt(field->Display().GetNode()->Position());
  yard->ReSetEgg({1, 0, 1, 1, 0, 1});
  yard->SetIsSelect(true);
  view->SetMapHalf(true);
  game.RunFor(1);
  EXPECT_TRUE(yard->GetRenderFullObject()->IsActiveSelf());
  EXPECT_FALSE(field->GetRenderFullObject()->IsActiveSelf());
  // The footprint takes the place of the hidden model, under the same display node.
  EXPECT_TRUE(field->Display().GetNode()->GetComponentInChildren<IsometricSprite>());
  game.Screenshot("map_half");

  view->SetMapHalf(false);
  field->SetBeBlock(true);
  game.RunFor(1);
  EXPECT_FALSE(field->Display().GetNode()->GetComponentInChildren<IsometricSprite>());
  // Held from before the removal, since the field can no longer be asked for its model afterwards.
  const Handle<Renderer> soil = field->GetRenderFullObject()->GetComponentInChildren<Renderer>();
  EXPECT_GT(soil->GetPropertyBlock().GetFloat(MMapConst::GREY_PROPERTY), 0);
  game.Screenshot("map_grey");

  map->getMainLayer()->removeSprite(field.Get());
  // No frame runs in between, so the removal itself has to clear the grey before the model can be
  // used again.
  EXPECT_EQ(soil->GetPropertyBlock().GetFloat(MMapConst::GREY_PROPERTY), 0);
}

TEST_F(MapView, ABatchGroupMergesTheChildrenOfOneMaterialWhereTheyStand) {
  const Handle<Node> group = Node::Create("group");
  group->SetPosition({10, 0, 0});
  for (const char* material : {"material/gridframe", "material/building_simple", "material/gridframe"}) {
    const auto part = Node::Create("part", group.Get())->AddComponent<MeshRenderer>();
    // The part already counts as a child here, so the three stand at local x 1, 2 and 3, which is
    // 11, 12 and 13 in the world.
    part->GetNode().SetLocalPosition({group->ChildCount(), 0, 0});
    part->SetMesh(BatchUtils::GenerateQuad(Vec2(1), Vec2(0)));
    part->SetSharedMaterial(MapHelper::GetMatsByKey(material));
  }
  group->AddComponent<BatchGroup>();
  game.RunFrames(2);

  const Bounds merged = group->GetComponent<MeshRenderer>()->WorldBounds();
  // The quads reach one unit to the right of their place. The two of the shared material cover 11
  // to 12 and 13 to 14, so the merged mesh spans 11 to 14, and the part between them keeps its own
  // renderer.
  EXPECT_FLOAT_EQ(merged.min.x, 11);
  EXPECT_FLOAT_EQ(merged.max.x, 14);
  EXPECT_FALSE(group->Child(0)->IsActiveSelf());
  EXPECT_TRUE(group->Child(1)->IsActiveSelf());
}

TEST_F(MapView, EveryMarkerShowsAboveTheMapUntilItsTimeIsUp) {
  const Vec2 center = Camera::Main()->GetNode().Position();
  // Relies on the kinds being numbered without gaps; one added after MineEffect would not be
  // covered.
  for (int kind = static_cast<int>(PointType::Arrow); kind <= static_cast<int>(PointType::MineEffect); ++kind) {
    // The time is in milliseconds: the markers are still there at 0.6 s and gone by 2.6 s.
    view->addPointOut(static_cast<PointType>(kind), oak.Get(), /*lastTime=*/1500, /*delay=*/0, /*ignoreTime=*/false);
  }
  const Handle<Node> root = view->MapPoints()->RootPoint();
  game.RunFor(0.6);

  int slot = 0;
  // Spreads the markers around the camera's centre for the picture. Slot 8 gets column 8 % 7 - 3 =
  // -2 and height 0.7 - 1 = -0.3, which times 2.8 is (-5.6, -0.84).
  for (const Ref<Node>& marker : root->Children()) {
    // NOLINTNEXTLINE(bugprone-integer-division): seven markers a row.
    marker->SetPosition(Vec3(center + Vec2(slot % 7 - 3, 0.7f - slot / 7) * 2.8f, 0));
    ++slot;
    for (const Handle<Renderer>& renderer : marker->GetComponentsInChildren<Renderer>()) {
      EXPECT_EQ(renderer->SortingLayerName(), "layer11");
    }
  }
  EXPECT_EQ(std::ranges::count(root->Children(), 0, &Node::ChildCount), 1) << "only the plain light has no effect";
  game.Screenshot("map_markers");

  game.RunFor(2);
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(MapView, AMovedObjectIsCheckedCellByCellAndDroppedAfterItsPuffs) {
  // Declared before the editor, whose callbacks write to them, so that they outlive it.
  bool canBePlaced = false;
  bool isDone = false;
  MEditorObject editor;
  editor.bindMap(map.Get());
  editor.SetNotify(OnMoveResStageChange([&](bool isFree) { canBePlaced = isFree; }),
                   OnMoveComplete([&](int) { isDone = true; }), nullptr);
  editor.setEditorObjData(oak.Get(), /*isNew=*/false);
  editor.updateView();
  editor.show();
  editor.InitOffset(editor.X(), editor.Y());

  // The editor works in the map's pixels and the camera in world units, hence the factor for
  // LookAt alone.
  const auto moveTo = [&](GridIndex cell) {
    const Vec2 place = map->AnchorOf(cell.Row, cell.Col) + Vec2(0, map->BaseHalfCellHeight());
    editor.moveTo(place.x, place.y);
    LookAt(place * MMapConst::VIEW_PIXEL_FACTOR);
    game.RunFor(1);
  };
  const Ref<MSpriteInfo> player = MapHelper::GetSpriteInfoByTag("main");
  moveTo({player->RowIndex() - 1, player->ColIndex()});
  EXPECT_FALSE(canBePlaced);
  game.Screenshot("map_placement");

  moveTo({player->RowIndex() + 4, player->ColIndex()});
  ASSERT_TRUE(canBePlaced);
  // Starts the drop, which must still be running after 0.3 s and be over by 1.1 s.
  editor.OnEditEnd(0);
  game.RunFor(0.3);
  game.Screenshot("map_drop");
  EXPECT_FALSE(isDone);

  game.RunFor(0.8);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(oak->RowIndex(), player->RowIndex() + 4);
  EXPECT_EQ(oak->Display().GetNode()->Parent(), map->getMainLayer()->Display().GetNode());
}

TEST_F(MapView, TheLightMaskAndTheNightDarkenThePicture) {
  const Vec2 lit(0.5f, 0.75f);
  // The same column as the lit spot, mirrored top to bottom: a mask drawn upside down would light
  // this one instead.
  const Vec2 mirrored(0.5f, 0.25f);
  const int litByDay = BrightnessAt(lit);
  const int mirroredByDay = BrightnessAt(mirrored);

  const Vec3 light = Camera::Main()->ViewportToWorldPoint(Vec3(lit, 0));
  view->setLightPos(light.x, light.y);
  view->SetScreenLightActive(true);
  // Allows a difference of 6 in the sum, about 2 for each channel.
  EXPECT_NEAR(BrightnessAt(lit), litByDay, 6);
  EXPECT_LT(BrightnessAt(mirrored), mirroredByDay / 2);

  view->SetScreenLightActive(false);
  // Can be exact because no game time passes between the captures, so nothing else in the picture
  // has moved.
  EXPECT_EQ(BrightnessAt(mirrored), mirroredByDay);

  view->SetDarkColor(Color::FromRgb(0x405080));
  view->SetScreenNightActive(true);
  EXPECT_LT(BrightnessAt(lit), litByDay / 2);
}

TEST_F(MapView, ASecondTapDoesNotRestartABounce) {
  Node& node = *oak->Display().GetNode();
  const Vec3 rest = node.LocalPosition();
  TransformQTask::GetQTask().ApplyQTaskData(&node, 2, 2);
  game.RunFrames(2);
  // Shows that the bounce is under way, so that the second one comes while the node is squashed.
  // Taking that scale as the one at rest would leave the oak squashed for good.
  EXPECT_LT(node.LocalScale().y, 1);

  TransformQTask::GetQTask().ApplyQTaskData(&node, 2, 2);
  game.RunFor(1);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  EXPECT_EQ(node.LocalPosition(), rest);
}

TEST_F(MapView, FootprintsOfOneSizeFollowTheirOwnOffsets) {
  // Each call adds another footprint of the same 4 by 4 size, so a mesh shared by size alone would
  // give both the same lowest point.
  const auto lowestPoint = [&](int offY) {
    const auto footprint = Node::Create("plot", oak->Display().GetNode().Get())->AddComponent<IsometricSprite>();
    footprint->init(4, 4, MapHelper::GetMatsByKey("material/building_simple"), offY);
    footprint->GetMeshRenderer()->SetSortingLayer("layer9");
    return footprint->GetMeshRenderer()->WorldBounds().min.y;
  };
  // 160 pixels are 1.6 units, at 100 pixels to the unit, and a negative offset reaches further
  // down.
  EXPECT_NEAR(lowestPoint(0) - lowestPoint(-160), 1.6f, 0.001f);

  MapGridRuler ruler;
  ruler.bindMap(view.Get());
  ruler.fogAsst()->SetNavVisible(true);
  ruler.CursorAsst()->showCursor(oak->RowIndex() - 3, oak->ColIndex() + 3);
  game.Screenshot("map_overlays");
}

TEST_F(MapView, WispsDriftAtTheirRateAndAreReclaimedWhenSwitchedOff) {
  const auto effect = Node::Create("wisps")->AddComponent<MTopEffect>();
  effect->m_Active = true;
  effect->m_EffectType = TopEffectType::Cloud;
  effect->m_CountPerSec = 4;
  effect->m_FlyDistance = 2;
  game.RunFor(10);
  // Ten seconds at 4 a second start about 40 wisps. Only about 9 in flight means that each is
  // taken back after some 2.25 s.
  EXPECT_NEAR(Count(effect->GetNode().GetComponentsInChildren<SpriteRenderer>()), 9, 2);

  effect->m_Active = false;
  // One frame has to be enough: wisps in mid-flight go too, instead of finishing their way.
  game.RunFrames(1);
  EXPECT_TRUE(effect->GetNode().GetComponentsInChildren<SpriteRenderer>().empty());
}

}  // namespace
}  // namespace Tessel
