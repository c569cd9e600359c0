#include <gtest/gtest.h>

#include "engine/assets/BuiltinResources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/effects/avatar/GAniAvaterCanvas.h"
#include "game/effects/camera/CameraEffectManager.h"
#include "game/effects/controllers/AnimationCtrl.h"
#include "game/effects/controllers/CellEffects.h"
#include "game/effects/controllers/EffectItem.h"
#include "game/effects/controllers/ParticleSystemCtrl.h"
#include "game/effects/display/OndrelDisplayObject.h"
#include "game/effects/lighting/SceneLightData.h"
#include "game/effects/passes/SnapMirrorReflection.h"
#include "game/effects/quality/DevicesQuality.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

// The gallery, far from the map, with the main camera's place taken by one that looks at it.
class Effects : public support::Scenario {
 protected:
  void SetUp() override {
    game.Start(support::Save::AfterTutorial);
    for (const Handle<Camera>& other : Camera::All()) {
      if (!other) continue;
      other->SetEnabled(false);
      other->GetNode().SetTag("");
    }

    gallery = BuiltinResources::Load<Template>("samples/EffectGallery")->Instantiate();
    gallery->SetLocalPosition({200, 0, 0});
    const Handle<Camera> camera = Node::Create("Camera", gallery.Get())->AddComponent<Camera>();
    camera->GetNode().SetLocalPosition({0, 0, -20});
    camera->GetNode().SetTag(std::string(Camera::kMainTag));
    camera->SetCullingMask(~(1 << GAniAvaterCanvas::LAYER_ANIOBJ));
    camera->SetBackgroundColor(Color::FromRgb(0x35566b));
    game.RunFor(1);
  }

  static Color32 Corner() { return Rendering::CaptureFrame().At(2, 2); }

  Handle<Node> gallery;
};

TEST_F(Effects, GalleryIsDrawnPlainAndThroughEachCameraEffect) {
  const Handle<Node> mirror = Node::Create("Mirror", gallery.Get());
  mirror->SetLocalPosition({0, 2.7f, 0});
  mirror->SetLocalEulerAngles({-90, 0, 0});
  mirror->AddComponent<SnapMirrorReflection>();
  game.RunFor(0.5);
  game.Screenshot("effects_gallery");

  ASSERT_TRUE(CameraEffectManager::BindCamera());
  ASSERT_TRUE(CameraEffectManager::EnableCameraBloom(0.6f));
  game.RunFrames(1);
  game.Screenshot("effects_bloom");
  ASSERT_TRUE(CameraEffectManager::EnableCameraBlur());
  game.Screenshot("effects_blur");
  ASSERT_TRUE(CameraEffectManager::EnableCameraGray());
  EXPECT_FALSE(CameraEffectManager::GetCameraEffectByType(CameraEffectTypes::CET_BLUR)->IsEnable());
  EXPECT_EQ(Corner().r, Corner().b);

  const auto isOver = std::make_shared<bool>(false);
  CameraEffectManager::FadeOutCamera([isOver] { *isOver = true; });
  game.RunFrames(2);
  EXPECT_FALSE(*isOver);
  game.RunUntil([&] { return *isOver; }, 2);
  EXPECT_EQ(Corner(), Color32(0, 0, 0));
}

TEST_F(Effects, ControllersFadeAndExpire) {
  const Handle<CellEffectCtrl> embers = gallery->Find("Embers")->GetComponent<CellEffectCtrl>();
  const Handle<Node> oneShot = Node::Create("OneShot", gallery.Get());
  oneShot->AddComponent<EffectItem>()->Init(2);
  embers->FadeHide();
  game.RunFor(4);
  EXPECT_NEAR(embers->GetNode().GetComponent<Renderer>()->GetPropertyBlock().GetFloat("_Transparent"), 0, 0.001f);
  EXPECT_FALSE(oneShot);

  const Handle<Node> sheet = Node::Create("Sheet", gallery.Get());
  const Handle<SpriteRenderer> sprite = sheet->AddComponent<SpriteRenderer>();
  sheet->AddComponent<AnimationCtrl>();
  EXPECT_EQ(sprite->GetPropertyBlock().GetFloat("_TimeOffset"), Shader::Time().y) << "with a speed of 0";
}

TEST_F(Effects, ParticlesFadeAgainAfterBeingHiddenInMidFade) {
  const Handle<Node> motes = gallery->Find("Motes");
  motes->SetParent(gallery.Get());
  motes->SetLocalPosition({-8.86f, 4.97f, 0});
  ParticleSettings& settings = motes->GetComponent<ParticleSystem>()->Settings();
  settings.speed = {0, 0};
  settings.size = {2, 2};
  const Color32 background = Corner();

  const Handle<ParticleSystemCtrl> ctrl = motes->AddComponent<ParticleSystemCtrl>();
  motes->SetActive(false);
  motes->SetActive(true);
  game.RunFor(1);
  const Color32 fadedOut = Corner();
  ctrl->FadeIn();
  game.RunFor(1);
  EXPECT_LE(fadedOut.r, background.r);
  EXPECT_GT(Corner().r, fadedOut.r + 100);
}

using MapEffects = support::Scenario;

TEST_F(MapEffects, ObjectBlinksUntilClearedAndFadesOnce) {
  game.Start(support::Save::AfterTutorial);
  const Ref<MSpriteInfo> oak = MapHelper::GetSpriteInfoByTag("oak1");
  game.LookAt(oak->Display().GetNode()->Position());
  game.RunFor(1);
  const Handle<SpriteRenderer> picture = oak->Display().GetNode()->Find("Picture")->GetComponent<SpriteRenderer>();

  oak->SetResTweenEffect(EffectType::Color, /*time=*/0.7f, /*rate=*/0.5f, Tween::kForever, /*start=*/1);
  game.RunFor(2.1);
  EXPECT_NEAR(picture->GetColor().r, 0.5f, 0.08f);
  oak->SetResTweenEffect(EffectType::ClearColor, /*time=*/0, /*rate=*/0.5f, /*loop=*/1, /*start=*/1);
  game.RunFor(0.5);
  EXPECT_EQ(picture->GetColor(), Color::White());

  oak->SetResTweenEffect(EffectType::Alpha, /*time=*/0.4f, /*rate=*/0, /*loop=*/1, /*start=*/0.4f);
  game.RunFor(1);
  EXPECT_EQ(picture->GetColor().a, 0);
  EXPECT_EQ(oak->EType(), EffectType::None);
}

TEST_F(MapEffects, LampsLightTheGrotto) {
  constexpr int kGrotto = 4;
  game.Start(support::Save::AfterTutorial);
  GameManager::GetSceneModule().FindPassById(kGrotto)->SetState(SceneState::Exploring);
  ASSERT_TRUE(GameManager::GetSceneModule().SwitchScene(kGrotto));
  game.RunUntil([] { return MapCommon::ScreenNightActive; });
  game.WaitForTheMap();
  game.RunFor(4);
  game.Screenshot("effects_night");
  EXPECT_GT(Shader::Globals().GetVector("_ptLight0").w, 1);
}

TEST(NightLights, NinthLampWaitsForAFreeSlot) {
  const auto post = [](int sign, float radius) { return SceneLightData::postLightInfo(-1, sign, 1, 2, 0.99f, radius); };
  SceneLightData::clear();
  for (int sign = 1; sign <= 8; ++sign) EXPECT_EQ(post(sign, 30), sign - 1);
  EXPECT_EQ(post(9, 30), SceneLightData::kNoSlot);
  post(4, 0);
  EXPECT_EQ(post(9, 30), 3);
}

TEST(Quality, WeakestPartRatesAPhone) {
  using enum QualityLevelType;
  const auto rate = [](int memory, int frequency, int graphics) {
    return DevicesQuality::ComputeHardwarePerformance({DevicesQuality::Platform::Android, memory, frequency, graphics});
  };
  EXPECT_EQ(rate(3101, 3021, 2101), High);
  EXPECT_EQ(rate(3100, 2000, 1100), Medium);
  EXPECT_EQ(rate(2100, 4000, 4000), Low);
  EXPECT_EQ(rate(8000, 1999, 4000), Low);
}

TEST(DisplayObjects, RiderSitsOnItsBoneAndIsHiddenWhenTakenOff) {
  OndrelDisplayObject horse(OndrelOptions::MOUNTABLE);
  OndrelDisplayObject rider(OndrelOptions::STAND_DISPLAY);
  horse.GetDisplayBehavior().SetModel(Node::Create("Horse").Get(), nullptr);
  rider.GetDisplayBehavior().SetModel(Node::Create("Rider").Get(), nullptr);
  Node::Create("Saddle", horse.Root().Get())->SetLocalPosition({0, 2, 0});
  MountData mounts(2);
  mounts.AddMoundPoint(MakeRef<MountPoint>("seat", 1, "Saddle"));

  IMountBehavior& seats = *horse.GetMountBehavior();
  seats.InitMountInfo(mounts);
  seats.AddMountGroup(1, &rider);
  EXPECT_EQ(rider.Root()->Position(), Vec3(0, 2, 0));
  seats.SetMountOffset(1, {1, 2, 0});
  seats.SyncMountPosition();
  EXPECT_EQ(rider.Root()->Position(), Vec3(1, 2, 0));

  seats.AddMountGroup(1, nullptr);
  horse.Dispose();
  EXPECT_FALSE(rider.Root()->IsActiveSelf());
  rider.Dispose();
}

}  // namespace
}  // namespace Tessel
