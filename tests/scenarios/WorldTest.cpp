#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/markers/MMapPoints.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/resources/lists/S2CDetail.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/UIItemPool.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/input/MapPicking.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "game/world/tips/ISceneTipUI.h"
#include "game/world/tips/SceneTipFactory.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

constexpr int kHomeSide = 128;

class World : public support::Scenario {
 protected:
  void Record(std::initializer_list<int> dataIds) {
    for (const int dataId : dataIds) {
      TesselGame::GetDataDispatcher().RegisterDataListener(
          dataId, {&listener, [this](int id, int64_t, IShareableData*) { events.push_back(id); }});
    }
  }

  bool SailTo(int sceneId) {
    GameManager::GetSceneModule().FindPassById(sceneId)->SetState(SceneState::Exploring);
    return GameManager::GetSceneModule().SwitchScene(sceneId);
  }

  static Vec2 CameraPlace() { return Camera::Main()->GetNode().Position(); }

  static Handle<AudioSource> SourcePlaying(std::string_view clip) {
    for (const Handle<AudioSource>& source :
         TesselGame::GetSoundManager().SoundRoot()->GetComponentsInChildren<AudioSource>()) {
      if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == clip) return source;
    }
    return nullptr;
  }

  static bool IsPlaying(std::string_view clip) { return static_cast<bool>(SourcePlaying(clip)); }

  Object listener;
  std::vector<int> events;
};

TEST_F(World, ATapOnTheGroundClicksAndADragDoesNot) {
  game.Start(Save::AfterTutorial);
  ASSERT_TRUE(game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false));
  Record({GameEvents::EVENT_MAP_CLICK_MAP, GameEvents::EVENT_MAP_CLICK_OBJECT, GameEvents::EVENT_MAP_TOUCH_END,
          GameEvents::EVENT_ON_MAP_DRAG});

  const Vec2 centre = Screen::Size() / 2.0f;
  game.TapAt(centre);
  EXPECT_EQ(std::exchange(events, {}),
            (std::vector<int>{GameEvents::EVENT_MAP_CLICK_MAP, GameEvents::EVENT_MAP_CLICK_OBJECT,
                              GameEvents::EVENT_MAP_TOUCH_END}));

  game.Drag(centre, centre + Vec2(40, 0));
  EXPECT_EQ(std::exchange(events, {}), std::vector<int>{GameEvents::EVENT_MAP_TOUCH_END});

  game.Drag(centre, centre + Vec2(200, 0));
  EXPECT_TRUE(Contains(events, GameEvents::EVENT_ON_MAP_DRAG));
  EXPECT_FALSE(Contains(events, GameEvents::EVENT_MAP_CLICK_OBJECT));
}

TEST_F(World, TheMapLoadsAgainAfterANewLoginEvenWithoutTheServersMapData) {
  game.Start(Save::AfterTutorial);
  game.Backend().Inject({.service = "GetMapData", .kind = backend::FaultKind::Refuse});
  game.LogInAgain();

  EXPECT_EQ(game.Backend().RequestCount("EnterMap"), 2);
  EXPECT_FALSE(ModuleConst::Isloading);
  EXPECT_TRUE(game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false));
}

TEST_F(World, AMapThatCannotBeReadOffersAnotherTry) {
  game.Start(Save::AfterTutorial);
  const Ref<S2CDetail> entry = AssetsModule::Get().GetDetailByName("pinewood");
  const std::string file = std::exchange(entry->p, AssetsModule::Get().GetDetailByName("pinewood_bin")->p);
  ASSERT_TRUE(SailTo(2));
  game.WaitFor(UIPanel::MessageBox2);
  EXPECT_GT(game.Errors().Take(""), 0);

  entry->p = file;
  game.Tap("OkBtn");
  game.WaitForTheMap();
  EXPECT_TRUE(game.HasMapObject("gate"));
}

TEST_F(World, AMapThatTheServerDoesNotListOffersAnotherTry) {
  const std::filesystem::path content = game.DataFolder() + "/content";
  const std::string list = *Files::Read(game.backendSettings.contentDir / "server-list.json");
  Files::Write(content / "server-list.json", Replace(list, R"("pinewood_bin")", R"("other_bin")"));
  for (const char* folder : {"package", "cdn", "backend"}) {
    std::filesystem::create_symlink(game.backendSettings.contentDir / folder, content / folder);
  }
  game.backendSettings.contentDir = content;
  game.Errors().Allow("pinewood");

  game.Start(Save::AfterTutorial);
  ASSERT_TRUE(SailTo(2));
  game.WaitFor(UIPanel::MessageBox2);

  const Ref<S2CDetail> entry = AssetsModule::Get().GetDetailByName("other_bin");
  entry->akey = "pinewood_bin";
  AssetsModule::Get().RegMapScene(entry);
  game.Tap("OkBtn");
  game.WaitForTheMap();
  EXPECT_TRUE(game.HasMapObject("gate"));
}

TEST_F(World, LampsLightTheNightAfterANewLogin) {
  game.Start(Save::AfterTutorial);
  ASSERT_TRUE(SailTo(4));
  game.WaitForTheMap();
  const auto light = [] { return MapHelper::GetSpriteInfoByTag("main")->ColorFactor(); };
  const float lit = light();
  EXPECT_GT(lit, 0);

  game.LogInAgain();
  EXPECT_NEAR(light(), lit, 0.01);
}

TEST_F(World, TheCameraPinchesFollowsShakesAndStaysInsideTheMap) {
  game.Start(Save::AfterTutorial);
  CameraControl& camera = CameraControl::GetIns();
  const Vec2 centre = Screen::Size() / 2.0f;
  const auto place = [&](int finger, int step) { return centre + Vec2((finger * 2 - 1) * (260 - 12 * step), 0); };
  for (const int finger : {0, 1}) Input::QueueTouchDown(finger, place(finger, 0));
  for (int step = 1; step <= 20; ++step) {
    game.RunFrames(1);
    for (const int finger : {0, 1}) Input::QueueTouchMove(finger, place(finger, step));
  }
  for (const int finger : {0, 1}) Input::QueueTouchUp(finger, place(finger, 20));
  game.RunFor(0.5);
  EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), camera.viewSize().cameraMaxSize());

  game.LookAt({0, -1000, 0});
  EXPECT_NEAR(CameraPlace().y, camera.viewSize().viewHeightMin + camera.viewSize().cameraMaxSize(), 0.05);

  const Handle<Node> target = game.MapObject("farmhouse")->MsInfo()->Display().GetNode();
  bool hasCaughtUp = false;
  camera.FollowTarget(target.Get(), /*speed=*/6, Action([&] { hasCaughtUp = true; }));
  EXPECT_FALSE(hasCaughtUp);
  game.RunUntil([&] { return hasCaughtUp; }, 10);
  EXPECT_LT(glm::distance(CameraPlace(), Vec2(target->Position())), 0.3f);
  camera.ResetFollowInfo();

  const Vec2 rest = CameraPlace();
  camera.ShakeCamera({.ShakeTime = 500, .offsetX = 200, .Speed = 900});
  game.RunFrames(2);
  EXPECT_NE(CameraPlace(), rest);
  game.RunUntil([&] { return !camera.IsShaking(); }, 1);
  EXPECT_EQ(CameraPlace(), rest);
}

// The nearest mist north of the player that holds nothing.
std::optional<GridIndex> BareMistNorthOf(const MSpriteInfo& player, support::GameDriver& game) {
  for (GridIndex mist{player.RowIndex(), player.ColIndex()}; mist.Row < kHomeSide; ++mist.Row) {
    if (MapCommon::IsFogAtPoint(mist.Row, mist.Col) && MapPicking::AllSpritesAt(game.PlaceOfCell(mist)).empty()) {
      return mist;
    }
  }
  return std::nullopt;
}

// The hand of the fog marker, in screen points.
Rect HandOnScreen(const support::GameDriver& game) {
  const Handle<Node> markers = GameWorld::GetIns().Map()->MapPoints()->RootPoint();
  const Handle<Node> hand = markers->ChildCount() == 1 ? markers->Child(0)->Find("Picture") : nullptr;
  const auto* picture = hand ? hand->FindComponent<SpriteRenderer>() : nullptr;
  if (!picture) return {};

  const Bounds drawn = picture->WorldBounds();
  return Rect::FromCorners(game.OnScreen(drawn.min), game.OnScreen(drawn.max));
}

// The mist cannot be walked into. A tap on it is answered where it fell, by a hand that points at it from above and is
// gone after half a second, and by the sound of a refusal.
TEST_F(World, ATapOnTheMistIsRefusedWhereItFell) {
  game.Start(Save::AfterTutorial);
  const Ref<MSpriteInfo> player = game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false)->MsInfo();
  const GridIndex start{player->RowIndex(), player->ColIndex()};
  const std::optional<GridIndex> mist = BareMistNorthOf(*player, game);
  ASSERT_TRUE(mist) << "no bare mist north of the player";

  const Vec2 tapped = game.PlaceOfCell(*mist);
  game.TapAt(tapped);
  const Handle<Node> markers = GameWorld::GetIns().Map()->MapPoints()->RootPoint();
  ASSERT_EQ(markers->ChildCount(), 1);
  EXPECT_LT(glm::distance(Vec2(game.OnScreen(markers->Child(0)->Position())), tapped), 2.0f);
  game.RunUntil([] { return IsPlaying("refuse"); }, /*seconds=*/0.2);
  game.RunFor(0.2);
  EXPECT_GT(HandOnScreen(game).Min().y, tapped.y - 2.0f);
  game.Screenshot("world_mist_refused");

  game.RunFor(0.4);
  EXPECT_EQ(markers->ChildCount(), 0);
  EXPECT_EQ((GridIndex{player->RowIndex(), player->ColIndex()}), start);
}

// The hand lives half a second, about as long as a few frames of loading its effect: the first refusal, and one after
// the map has lain quiet for longer than the cache keeps an unused effect, must show it from the tap on, and for all of
// it.
TEST_F(World, EveryRefusedTapIsShownAtOnceForItsWholeHalfSecond) {
  constexpr double kQuietSeconds = 40;
  game.Start(Save::AfterTutorial);
  const Ref<MSpriteInfo> player = game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false)->MsInfo();
  const std::optional<GridIndex> mist = BareMistNorthOf(*player, game);
  ASSERT_TRUE(mist) << "no bare mist north of the player";

  const Vec2 tapped = game.PlaceOfCell(*mist);
  for (const double quiet : {0.0, kQuietSeconds}) {
    SCOPED_TRACE(quiet);
    game.RunFor(quiet);
    game.TapAt(tapped);
    EXPECT_GT(HandOnScreen(game).height, 0) << "no hand in the frame of the tap";
    game.RunFor(0.4);
    EXPECT_GT(HandOnScreen(game).height, 0) << "the hand is gone before its half second";
    game.RunFor(0.2);
    EXPECT_EQ(GameWorld::GetIns().Map()->MapPoints()->RootPoint()->ChildCount(), 0);
  }
}

// Whether the sprite is drawn at that place on the screen, whether it can be touched there or not.
bool DrawnAt(const MSpriteInfo& sprite, Vec2 screenPoint, const support::GameDriver& game) {
  const Handle<MMapSprite> view = sprite.Display().As<MMapSprite>();
  if (!view) return false;

  for (const Handle<Renderer>& renderer : view->GetNode().GetComponentsInChildren<Renderer>()) {
    const Bounds& drawn = renderer->WorldBounds();
    if (Rect::FromCorners(game.OnScreen(drawn.min), game.OnScreen(drawn.max)).Contains(screenPoint)) return true;
  }
  return false;
}

// What lies just past the mist's edge is drawn faded and cannot be touched: a tap on it is a tap on the mist, refused
// where it fell, and the thing is not picked.
TEST_F(World, ATapOnAFadedThingPastTheMistsEdgeIsRefusedLikeTheMist) {
  game.Start(Save::AfterTutorial);
  Ref<MapItemBase> faded;
  GridIndex cell;
  for (const auto& [id, sprite] : MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes)) {
    cell = {sprite->RowIndex(), sprite->ColIndex()};
    if (sprite->DisplayOrder() != MSpriteInfo::kDisplayHalf || !MapCommon::IsFogAtPoint(cell.Row, cell.Col)) continue;
    if ((faded = game.CurrentScene().FindItemByUniqueID(sprite->SpriteId(), sprite->SpriteType()))) break;
  }
  ASSERT_TRUE(faded) << "nothing faded past the mist's edge";
  const MapItemState before = faded->State();

  const Vec2 tapped = game.PlaceOfCell(cell);
  ASSERT_TRUE(DrawnAt(*faded->MsInfo(), tapped, game)) << "the faded thing is not drawn where it stands";
  game.TapAt(tapped);
  EXPECT_GT(HandOnScreen(game).height, 0) << "no fog marker";
  game.RunUntil([] { return IsPlaying("refuse"); }, /*seconds=*/0.2);
  EXPECT_EQ(faded->State(), before);
}

// Just under the bar of counters, a hand above the tap would be drawn under the bar: it points up at it from below.
TEST_F(World, ARefusedTapJustUnderTheCountersIsShownBelowThem) {
  constexpr float kUnderTheBar = 24;  // screen points between the bar and the tap
  game.Start(Save::AfterTutorial);
  const Ref<MSpriteInfo> player = game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false)->MsInfo();
  const std::optional<GridIndex> mist = BareMistNorthOf(*player, game);
  ASSERT_TRUE(mist) << "no bare mist north of the player";

  const Node& bar = game.Widget("PhyBack");
  const float barBottom = Canvas::LocalToScreen(bar, bar.GetRectTransform()->LocalRect().Min()).y;
  const Handle<Camera> camera = MapCommon::GetSceneCamera();
  const Vec2 seen = game.PlaceOfCell(*mist);
  const Vec3 place = camera->ScreenToWorldPoint(Vec3(seen, 0));
  const Vec3 higher = camera->ScreenToWorldPoint(Vec3(seen + Vec2(0, 1), 0));
  const float rise = barBottom - kUnderTheBar - static_cast<float>(Screen::Height()) / 2;
  game.LookAt(place - (higher - place) * rise);

  const Vec2 tapped = game.OnScreen(place);
  ASSERT_NEAR(tapped.y, barBottom - kUnderTheBar, 2.0f) << "the camera cannot bring the mist there";
  // The second time its effect is loaded already, and comes back before the marker is put in its place.
  for (const int tap : {1, 2}) {
    SCOPED_TRACE(tap);
    game.TapAt(tapped);
    game.RunFor(0.2);
    const Rect hand = HandOnScreen(game);
    ASSERT_GT(hand.height, 0) << "no fog marker";
    EXPECT_LT(hand.Max().y, tapped.y + 2.0f);
    EXPECT_LT(hand.Max().y, barBottom);
    game.RunFor(1);
  }
}

// The home island's shore: a loop of surf, at its full volume of 1 within a few rows of the map's edge and silent far
// from it, and the gulls and waves of the sea, which call now and then while the surf is loud.
TEST_F(World, TheSurfRisesAtTheShoreAndTheSeaCallsOnlyWhileItIsLoud) {
  game.Start(Save::AfterTutorial);
  const Vec2 centre = Screen::Size() / 2.0f;
  const auto dragTheMapAt = [&](Vec3 worldPoint) {
    game.LookAt(worldPoint);
    game.Drag(centre, centre + Vec2(0, 60));
    const GridIndex cell = MapCommon::GetSceneCameraGrideIndex();
    return std::min(cell.Row, cell.Col);
  };
  const auto seaCalling = [] { return IsPlaying("gull") ? "gull" : IsPlaying("wave") ? "wave" : ""; };

  // Between the two distances the surf fades out evenly. It follows the camera when the finger moves the map, and the
  // camera glides on a little after the finger: a cell's worth.
  const int loudWithin = Options::GetIntOption(OptionId::OP_BEACH_SOUND_MAX_DISTANCE);
  const int silentFrom = Options::GetIntOption(OptionId::OP_BEACH_SOUND_MIN_DISTANCE);
  const Vec3 middle(CameraPlace(), 0);
  std::optional<Vec3> shore;
  for (const Vec3 side : {Vec3(0, -1000, 0), Vec3(0, 1000, 0), Vec3(-1000, 0, 0), Vec3(1000, 0, 0),
                          Vec3(-1000, -1000, 0), Vec3(1000, -1000, 0), Vec3(-1000, 1000, 0), Vec3(1000, 1000, 0)}) {
    const int distance = dragTheMapAt(middle + side);
    if (distance < loudWithin) shore = side;
    if (shore) break;
    if (distance >= silentFrom) continue;

    ASSERT_TRUE(SourcePlaying("surf")) << "at " << distance << " cells from the edge";
    const float perCell = 1 / static_cast<float>(silentFrom - loudWithin);
    EXPECT_NEAR(SourcePlaying("surf")->Volume(), static_cast<float>(silentFrom - distance) * perCell, perCell + 1e-4f)
        << "at " << distance << " cells from the edge";
  }
  ASSERT_TRUE(shore) << "no side of the map brings the camera to its first rows or columns";

  ASSERT_GE(dragTheMapAt(middle), silentFrom);
  ASSERT_TRUE(SourcePlaying("surf")) << "the loop plays on, unheard";
  EXPECT_EQ(SourcePlaying("surf")->Volume(), 0);
  game.RunUntil([&] { return *seaCalling() == '\0'; }, 10);
  EXPECT_FALSE(game.TryRunUntil([&] { return *seaCalling() != '\0'; }, 30)) << "the sea is silent with the surf";

  dragTheMapAt(middle + *shore);
  ASSERT_TRUE(SourcePlaying("surf"));
  EXPECT_FLOAT_EQ(SourcePlaying("surf")->Volume(), 1);
  game.RunFor(4.2);
  EXPECT_STREQ(seaCalling(), "") << "the sea waits five seconds after the surf grew loud";
  game.RunUntil([&] { return *seaCalling() != '\0'; }, 1);
  const std::string first = seaCalling();
  game.RunUntil([&] { return *seaCalling() == '\0'; }, 10);
  game.RunUntil([&] { return *seaCalling() != '\0'; }, 30);
  EXPECT_NE(seaCalling(), first) << "the sea never calls the same way twice in a row";
}

// A kind without a view would never show, and never say so.
TEST_F(World, EveryKindOfTipHasAView) {
  game.Start(Save::AfterTutorial);
  for (int kind = 0; kind <= static_cast<int>(SceneTipType::GiftDetail); ++kind) {
    const Handle<BaseUIItem> item = UIItemPool::Get(SceneTipFactory::TraitsOf(static_cast<SceneTipType>(kind)).item);
    const auto* view = dynamic_cast<ISceneTipUI*>(item.Get());
    EXPECT_TRUE(view && view->TipAnimTran() && view->TipPosTran()) << "kind " << kind;
  }
}

}  // namespace
}  // namespace Tessel
