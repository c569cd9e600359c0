/*
 * Renders the effects and checks them by pixels, shader values and node state. The Effects fixture
 * builds a gallery away from the map and gives it a main camera of its own, while the MapEffects
 * tests start the game themselves and work on real map objects. The plain tests at the end need no
 * running game. Many checks depend on the exact frame or second at which they look, so the order
 * of setting a value, running frames and capturing is part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/assets/BuiltinResources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/RawImage.h"
#include "game/effects/avatar/GAniAvaterCanvas.h"
#include "game/effects/camera/CameraEffectManager.h"
#include "game/effects/camera/CameraEffects.h"
#include "game/effects/controllers/AnimationCtrl.h"
#include "game/effects/controllers/CellEffects.h"
#include "game/effects/controllers/EffectItem.h"
#include "game/effects/controllers/ParticleSystemCtrl.h"
#include "game/effects/display/OndrelDisplayObject.h"
#include "game/effects/display/PhysGeoInfo.h"
#include "game/effects/items/NpcEffectItems.h"
#include "game/effects/lighting/SceneLightData.h"
#include "game/effects/passes/DepthPasses.h"
#include "game/effects/passes/SceneBackground.h"
#include "game/effects/passes/ShadowComponent.h"
#include "game/effects/passes/SnapMirrorReflection.h"
#include "game/effects/quality/DevicesQuality.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIPanelPrefabConfig.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

// The share of a square of the view, two units wide around `centre`, that is clearly darker in `after`.
float ShareDarkened(const Bitmap& before, const Bitmap& after, const Camera& camera, Vec3 centre) {
  constexpr int kSteps = 40;
  int darkened = 0;
  for (int row = 0; row < kSteps; ++row) {
    for (int column = 0; column < kSteps; ++column) {
      // Steps of 0.05 from -1: column 0 gives -1 and column 39 gives 0.95.
      const Vec2 offset = Vec2(column, row) * (2.0f / kSteps) - 1.0f;
      const Vec3 place = camera.WorldToViewportPoint(centre + Vec3(offset, 0));
      // Green alone stands for brightness, and the margin of 0.1 keeps small differences between
      // two frames from counting as shadow.
      if (after.Sample(place.x, place.y).g < before.Sample(place.x, place.y).g - 0.1f) ++darkened;
    }
  }
  return static_cast<float>(darkened) / (kSteps * kSteps);
}

// The camera that a depth pass renders with.
const Camera* DepthCameraOf(const Component& pass) {
  return pass.GetNode().FindChild("depthCamera")->GetComponent<Camera>().Get();
}

// The gallery, far from the map, with the main camera's place taken by one that looks at it.
class Effects : public support::Scenario {
 protected:
  void SetUp() override {
    game.Start(support::Save::AfterTutorial);
    // The game's own cameras are switched off so that they don't draw over the gallery, and lose
    // their tags so that the camera made below is the one found as the main camera.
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
    // Every layer but the one for avatar models, so those show in the gallery through their canvas
    // and not a second time directly.
    camera->SetCullingMask(~(1 << GAniAvaterCanvas::LAYER_ANIOBJ));
    camera->SetBackgroundColor(Color::FromRgb(0x35566b));
    game.RunFor(1);
  }

  // Captures a new frame on each call, so two calls can differ. The pixel lies just inside the
  // corner, where the plain gallery shows nothing but background.
  static Color32 Corner() { return Rendering::CaptureFrame().At(2, 2); }

  // Each quad gets a material of its own, so giving one a texture doesn't change another.
  Node& ShowOnQuad(const Ref<Texture>& texture, Vec3 place, Vec2 size) const {
    const Ref<Material> material = Material::Create(Shader::Find("Ember/Shadow/Background"));
    material->SetMainTexture(texture);
    Node& quad = *Node::Create("Quad", gallery.Get());
    quad.SetLocalPosition(place);
    quad.SetLocalScale({size, 1});
    quad.AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return quad;
  }

  Handle<Node> gallery;
};

TEST_F(Effects, GalleryIsDrawnPlainAndThroughEachCameraEffect) {
  const Handle<Node> mirror = Node::Create("Mirror", gallery.Get());
  mirror->SetLocalPosition({0, 2.7f, 0});
  mirror->SetLocalEulerAngles({-90, 0, 0});
  mirror->AddComponent<SnapMirrorReflection>();
  game.RunFor(0.5);
  game.Screenshot("effects_gallery");

  // The effects below act on the bound camera, so binding comes first.
  ASSERT_TRUE(CameraEffectManager::BindCamera());
  ASSERT_TRUE(CameraEffectManager::EnableCameraBloom(0.6f));
  game.RunFrames(1);
  game.Screenshot("effects_bloom");
  ASSERT_TRUE(CameraEffectManager::EnableCameraBlur());
  game.Screenshot("effects_blur");
  ASSERT_TRUE(CameraEffectManager::EnableCameraGray());
  // Turning grey on has switched the blur off: one effect takes the other's place.
  EXPECT_FALSE(CameraEffectManager::GetCameraEffectByType(CameraEffectTypes::CET_BLUR)->IsEnable());
  // The background's red and blue are 0x35 and 0x6b, so they can be equal only once the colour is
  // gone.
  EXPECT_EQ(Corner().r, Corner().b);

  // The flag is shared with the callback, which may be kept longer than this function runs.
  const auto isOver = std::make_shared<bool>(false);
  CameraEffectManager::FadeOutCamera(Action([isOver] { *isOver = true; }));
  game.RunFrames(2);
  EXPECT_FALSE(*isOver);
  game.RunUntil([&] { return *isOver; }, 2);
  EXPECT_EQ(Corner(), Color32(0, 0, 0));
}

TEST_F(Effects, GalleryIsDrawnOverABackgroundWithProjectedShadows) {
  constexpr int kCasterLayer = 8;
  constexpr float kAspect = 1.8f;  // Of the background's view, and of the quad that shows it: 18 x 10.
  const Handle<Node> light = gallery->Find("Shadows")->Child(2);
  // The light's own shadow is switched off and its depth map cleared, so that any darkening comes
  // from the two shadows under test.
  light->GetComponent<SnapShadowDepth>()->SetEnabled(false);
  Shader::Globals().SetTexture("_ShadowDepthMap", nullptr);
  const Handle<Node> catcherNode = Node::Create("Catcher", gallery.Get());
  // The node stays inactive while the catcher is set up, so that it first comes to life with its
  // shader, layers and range in place.
  catcherNode->SetActive(false);
  const Handle<DepthTextureCatcher> catcher = catcherNode->AddComponent<DepthTextureCatcher>();
  catcher->shader = "Ember/Shadow/RenderDepthTexture";
  // A mask with one bit for the layer: 1 << 8 = 256.
  catcher->casterLayer = 1 << kCasterLayer;
  catcher->Size = 2;
  catcher->Far = 20;
  catcher->Bias = 0.002f;
  catcherNode->SetRotation(light->Rotation());
  catcherNode->SetActive(true);
  // The child exists only after the activation above. Moving it puts the catcher's viewpoint where
  // the light stands.
  catcherNode->Child(0)->SetPosition(light->Position());

  ShadowComponent shadow;
  shadow.SetPosition(gallery->Find("Shadows")->Position());
  shadow.SetUp({0, 0, -1});
  shadow.SetCastPosition(1, 10, -3);
  shadow.SetCullingMask(kCasterLayer);
  // No intensity yet, so the first capture can serve as the unshaded picture.
  shadow.SetIntensity(0);
  // This shadow is a plain object and not attached to a node, so the test updates it by hand.
  shadow.Update(0, 0);

  const Handle<SceneBackground> background = ShowOnQuad(&Texture::White(), {}, {1, 1}).AddComponent<SceneBackground>();
  Camera::Main()->SetBackgroundColor(Color::Clear());
  Camera::Main()->SetAspect(kAspect);
  background->SetTargetRender(Node::Create("View")->AddComponent<RawImage>().Get());
  const Handle<Node> viewer = Node::Create("Viewer", gallery.Get());
  // Far enough to the side that this camera sees the quad with the background's picture and not
  // the gallery itself.
  viewer->SetLocalPosition({100, 0, -20});
  const Handle<Camera> view = viewer->AddComponent<Camera>();
  view->SetAspect(kAspect);  // It sees exactly the quad that shows the background, whatever the shape of the screen.
  ShowOnQuad(background->TargetRenderTexture(), {100, 0, 0}, {18, 10});
  game.RunFrames(2);
  const Bitmap unshaded = Rendering::CaptureFrame();  // Also gives the plane its first outline.
  EXPECT_GT(Corner().r, 250) << "the white background";
  // The inverse of the catcher's Far: 1 / 20 = 0.05.
  EXPECT_FLOAT_EQ(Shader::Globals().GetFloat("_farplaneScale"), 0.05f);

  // The shadows are turned on one after the other, so each comparison of two neighbouring pictures
  // isolates one of them.
  catcher->Strength = 0.5f;
  game.RunFrames(1);
  const Bitmap withDepthShadow = Rendering::CaptureFrame();
  shadow.SetIntensity(0.5f);
  const Bitmap withBoth = Rendering::CaptureFrame();
  game.Screenshot("effects_background");
  // The quad shows the main camera's view at its true size but 100 units to the right, so a place
  // in the gallery is found there by the same shift.
  const Vec3 pine = gallery->Find("Shadows")->Position() + Vec3(100, 0, 0);
  // Each shadow covers a part of the square: not none of it, and not all.
  EXPECT_NEAR(ShareDarkened(unshaded, withDepthShadow, *view, pine), 0.11f, 0.1f) << "the catcher's shadow";
  // 0.11 give or take 0.1 means between 1 and 21 percent, or roughly 16 to 336 of the 1600
  // samples.
  EXPECT_NEAR(ShareDarkened(withDepthShadow, withBoth, *view, pine), 0.11f, 0.1f) << "the shadow on the plane";

  // Destroying the background must also release the main camera, which would otherwise keep
  // drawing into its texture.
  background->GetNode().DestroyNow();
  EXPECT_FALSE(Camera::Main()->TargetTexture());
}

// A soft shadow's shaders read its settings while its depth picture is taken; the depth catcher's read those of the
// frame before, which it publishes after its picture.
TEST_F(Effects, TheSoftShadowPublishesItsSettingsBeforeItsDepthPictureAndTheCatcherAfter) {
  const auto seenStrength = std::make_shared<std::map<const Camera*, float>>();
  // Notes the strength that is published at the moment each camera starts to render; a later
  // picture of the same camera overwrites the earlier value.
  Rendering::BeforeCamera().Add(Signal<Camera&>::Listener(gallery.Get(), [seenStrength](Camera& camera) {
    (*seenStrength)[&camera] = Shader::Globals().GetFloat("_strength");
  }));
  const Handle<SnapShadowDepth> snap = gallery->Find("Shadows")->Child(2)->GetComponent<SnapShadowDepth>();
  snap->Strength = 0.25f;
  game.RunUntil([&] { return seenStrength->contains(DepthCameraOf(*snap)); }, 1);
  // The soft shadow publishes the complement of its strength: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(seenStrength->at(DepthCameraOf(*snap)), 0.75f);

  snap->SetEnabled(false);
  // With the soft shadow off, nothing overwrites this marker before the catcher does. A strength
  // is not negative, so reading -1 proves that the catcher had not published yet.
  Shader::Globals().SetFloat("_strength", -1);
  const Handle<DepthTextureCatcher> catcher =
      Node::Create("Catcher", gallery.Get())->AddComponent<DepthTextureCatcher>();
  catcher->Size = 2;
  catcher->Far = 20;
  catcher->Strength = 0.5f;
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(seenStrength->at(DepthCameraOf(*catcher)), -1);
  // The catcher publishes its strength as it is, not the complement.
  EXPECT_FLOAT_EQ(Shader::Globals().GetFloat("_strength"), 0.5f);
}

// The picture after a new size is asked for still draws into the old texture; the new one is drawn from the frame
// after.
TEST_F(Effects, AnAvatarTakesANewTextureSizeRightAfterItsNextPicture) {
  const auto opaquePixels = [](RenderTexture& texture) {
    const Bitmap picture = Rendering::Capture(texture);
    return std::ranges::count_if(picture.Pixels(), [](Color32 pixel) { return pixel.a > 0; });
  };
  const Handle<GAniAvaterCanvas> canvas = gallery->Find("Cottage")->GetComponentInChildren<GAniAvaterCanvas>();
  ASSERT_TRUE(canvas);
  // Holding a reference keeps the old texture readable after the canvas has moved on to a new one.
  const Ref<RenderTexture> old = canvas->RenderRt();
  ASSERT_GT(opaquePixels(*old), 0) << "the cottage is drawn";

  const Handle<Node> model = gallery->Find("Cottage")->FindChild("3dModel");
  // Moving the cottage out of view makes the next picture empty, which shows which of the two
  // textures it was drawn into.
  model->SetLocalPosition(model->LocalPosition() + Vec3(50, 0, 0));
  canvas->SetTextureSize(128, 128);
  game.RunFrames(1);
  EXPECT_EQ(opaquePixels(*old), 0) << "the cottage, now out of view, is missing from the last picture at the old size";
  // By the end of that same frame the canvas has already swapped its texture, though nothing has
  // been drawn into the new one.
  ASSERT_NE(canvas->RenderRt(), old);
  EXPECT_EQ(canvas->RenderRt()->Size(), Vec2(128, 128));

  model->SetLocalPosition(model->LocalPosition() - Vec3(50, 0, 0));
  game.RunFrames(1);
  EXPECT_GT(opaquePixels(*canvas->RenderRt()), 0) << "the cottage is drawn at the new size";
}

TEST_F(Effects, GreyComesAndGoesInItsTime) {
  ASSERT_TRUE(CameraEffectManager::BindCamera());
  ASSERT_TRUE(CameraEffectManager::EnableCameraGray());
  const auto gray = CameraEffectManager::GetCameraEffectByType(CameraEffectTypes::CET_GRAY).As<CameraGray>();
  // Two seconds up and two seconds back. Sampled each second, the grey is at 0.5, full at 2
  // seconds, at 0.5 again and gone at 4; the fifth sample shows that the pulse does not repeat.
  CameraEffectManager::ActiveCameraEffectOp("pulse", CameraEffectTypes::CET_GRAY, EffectOpBase::OpType::OPT_UponTime,
                                            {EffectOpBase::OpWorkType::OPWT_ProcessThanInverse, {2}});
  for (const float expected : {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}) {
    game.RunFor(1);
    EXPECT_NEAR(gray->perc_gray, expected, 0.1f);
  }
}

TEST_F(Effects, ControllersFadeAndExpire) {
  const Handle<CellEffectCtrl> embers = gallery->Find("Embers")->GetComponent<CellEffectCtrl>();
  const Handle<Node> oneShot = Node::Create("OneShot", gallery.Get());
  // Lives for two seconds and then destroys its node, so the handle is empty by the check after
  // four.
  oneShot->AddComponent<EffectItem>()->Init(2);
  embers->FadeHide();
  game.RunFor(4);
  EXPECT_NEAR(embers->GetNode().GetComponent<Renderer>()->GetPropertyBlock().GetFloat("_Transparent"), 0, 0.001f);
  EXPECT_FALSE(oneShot);

  const Handle<Node> sheet = Node::Create("Sheet", gallery.Get());
  const Handle<SpriteRenderer> sprite = sheet->AddComponent<SpriteRenderer>();
  sheet->AddComponent<AnimationCtrl>();
  // No frame runs between adding the controller and this check, so the offset is written as soon
  // as the component is added.
  EXPECT_EQ(sprite->GetPropertyBlock().GetFloat("_TimeOffset"), Shader::Time().y) << "with a speed of 0";
}

TEST_F(Effects, ParticlesFadeAgainAfterBeingHiddenInMidFade) {
  const Handle<Node> motes = gallery->Find("Motes");
  motes->SetParent(gallery.Get());
  // In the view's top-left corner, whatever the shape of the screen.
  const Camera& camera = *Camera::Main();
  // Half the view's height is the orthographic size, and half its width is that times the aspect:
  // size 5 at aspect 1.8 would give (-9, 5). The camera sits at the gallery's x and y origin, so
  // this is also a local position.
  const Vec2 corner(-camera.OrthographicSize() * camera.Aspect(), camera.OrthographicSize());
  motes->SetLocalPosition({corner + Vec2(0.03f, -0.03f), 0});
  ParticleSettings& settings = motes->GetComponent<ParticleSystem>()->Settings();
  // Motionless and large, the particles keep covering the pixel that Corner reads.
  settings.speed = {0, 0};
  settings.size = {2, 2};
  const Color32 background = Corner();

  const Handle<ParticleSystemCtrl> ctrl = motes->AddComponent<ParticleSystemCtrl>();
  // Hiding and showing the node at once interrupts the controller's fade. A second later the
  // particles must be faded out all the same, and FadeIn must still be able to bring them back.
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
  // The camera is brought to the oak first and given a second, so that its picture is there to be
  // looked up.
  game.LookAt(oak->Display().GetNode()->Position());
  game.RunFor(1);
  const Handle<SpriteRenderer> picture = oak->Display().GetNode()->Find("Picture")->GetComponent<SpriteRenderer>();

  oak->SetResTweenEffect(EffectType::Color, /*time=*/0.7f, /*rate=*/0.5f, Tween::kForever, /*start=*/1);
  // Three legs of 0.7 seconds: from 1 down to 0.5, back to 1, and down again, so red stands at
  // 0.5.
  game.RunFor(2.1);
  EXPECT_NEAR(picture->GetColor().r, 0.5f, 0.08f);
  oak->SetResTweenEffect(EffectType::ClearColor, /*time=*/0, /*rate=*/0.5f, /*loop=*/1, /*start=*/1);
  game.RunFor(0.5);
  // Clearing the blink restores the full colour instead of freezing it where it was.
  EXPECT_EQ(picture->GetColor(), Color::White());

  // The x entry of the matrix's first column is the width in the world, with the scale of every
  // parent included.
  const float width = picture->GetNode().LocalToWorld()[0].x;
  oak->SetResTweenEffect(EffectType::Scale, /*time=*/0.5f, /*rate=*/0.65f, /*loop=*/2, /*start=*/1);
  game.RunFor(0.5);
  // The first of two loops shrinks the picture to 0.65 within half a second, and the second brings
  // it back to exactly its old width.
  EXPECT_NEAR(picture->GetNode().LocalToWorld()[0].x / width, 0.65f, 0.05f);
  game.RunFor(1);
  EXPECT_FLOAT_EQ(picture->GetNode().LocalToWorld()[0].x, width);

  oak->SetResTweenEffect(EffectType::Alpha, /*time=*/0.4f, /*rate=*/0, /*loop=*/1, /*start=*/0.4f);
  game.RunFor(1);
  EXPECT_EQ(picture->GetColor().a, 0);
  // A single loop ends at its target, so the oak stays invisible while the effect itself is over.
  EXPECT_EQ(oak->EType(), EffectType::None);
}

TEST_F(MapEffects, WorkFlashesShowOverTheirResourceAndHide) {
  game.Start(support::Save::AfterTutorial);
  const Ref<MapItemNormalResource> oak = game.MapObject("oak1").As<MapItemNormalResource>();
  game.LookAt(oak->MidPos());
  game.RunFor(0.5);

  const Handle<Node> layer = game.Widget("FlyItemUIPanel").Parent();
  // No panel lists the two, so nothing has loaded them.
  for (const UIItem id : {UIItem::NpcKanEffectItem, UIItem::NpcZaEffectItem}) {
    const Ref<UIItemPrefabConfig> config = UICollection::GetUIItemConfig(id);
    // The loaded template is handed to the config, which is where GetItem will look for it. The
    // config is captured by value so that it is still there when the load finishes.
    const auto keep = [config](const CallBackParms& loaded) { config->SetItem(loaded.loadObject.As<Template>()); };
    GameObjectManager::GetIns().LoadObject(ToLower(config->Path()) + ".prefab", OnLoadOver(keep), {},
                                           ResourceType::AssetType_prefab, layer.Get());
    // Loading ends in a later frame, so the game has to run until the callback has stored the
    // item.
    game.RunUntil([&] { return static_cast<bool>(config->Item()); });
  }

  const auto stroke = UICollection::GetIns().GetItem<NpcEffectItemLogic>(UIItem::NpcKanEffectItem, layer);
  const auto blow = UICollection::GetIns().GetItem<NpcEffectItemLogic>(UIItem::NpcZaEffectItem, layer);
  stroke->RefreshUI(*oak);
  blow->RefreshUI(*oak);
  game.RunFor(0.08);
  game.Screenshot("effects_work");
  // 0.23 seconds after the start the stroke has hidden itself while the blow still shows; by 0.53
  // seconds the blow is hidden as well.
  game.RunFor(0.15);
  EXPECT_FALSE(stroke->GetNode().IsActiveSelf());
  EXPECT_TRUE(blow->GetNode().IsActiveSelf());
  game.RunFor(0.3);
  EXPECT_FALSE(blow->GetNode().IsActiveSelf());
}

TEST_F(MapEffects, LampsLightTheGrotto) {
  constexpr int kGrotto = 4;
  game.Start(support::Save::AfterTutorial);
  // The scene must count as being explored before the switch to it is asked for.
  GameManager::GetSceneModule().FindPassById(kGrotto)->SetState(SceneState::Exploring);
  ASSERT_TRUE(GameManager::GetSceneModule().SwitchScene(kGrotto));
  // Night falls some time after the switch, so the test waits for it and for the map before it
  // looks at the lamps.
  game.RunUntil([] { return MapCommon::ScreenNightActive; });
  game.WaitForTheMap();
  game.RunFor(4);
  game.Screenshot("effects_night");
  EXPECT_GT(Shader::Globals().GetVector("_ptLight0").w, 1);
}

TEST(NightLights, NinthLampWaitsForAFreeSlot) {
  // Posts a lamp under its sign and returns the slot it was given; a radius of 0 takes that lamp
  // away.
  const auto post = [](int sign, float radius) { return SceneLightData::postLightInfo(-1, sign, 1, 2, 0.99f, radius); };
  // The slots are static and would otherwise still hold lamps from a test that ran earlier.
  SceneLightData::clear();
  // Signs 1 to 8 fill slots 0 to 7. With those taken, the ninth gets none until lamp 4 goes and
  // leaves slot 3.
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
  // The lowest of the three ratings decides. Memory of 3100 instead of 3101 is already no longer
  // High, and a frequency of 1999 makes the phone Low in spite of its 8000 of memory.
  EXPECT_EQ(rate(3101, 3021, 2101), High);
  EXPECT_EQ(rate(3100, 2000, 1100), Medium);
  EXPECT_EQ(rate(2100, 4000, 4000), Low);
  EXPECT_EQ(rate(8000, 1999, 4000), Low);
}

TEST(DisplayObjects, GeometryIsSignedByItsRadiusAndScope) {
  PhysGeoInfo geometry;
  geometry.SetScope(1.5f, 2);
  // Both numbers are written with four decimals, so equal geometry gives equal text.
  EXPECT_EQ(geometry.Signature(), "1.5000-2.0000");
}

TEST(DisplayObjects, RiderSitsOnItsBoneAndIsHiddenWhenTakenOff) {
  OndrelDisplayObject horse(OndrelOptions::MOUNTABLE);
  OndrelDisplayObject rider(OndrelOptions::STAND_DISPLAY);
  horse.GetDisplayBehavior().SetModel(Node::Create("Horse").Get(), nullptr);
  rider.GetDisplayBehavior().SetModel(Node::Create("Rider").Get(), nullptr);
  Node::Create("Saddle", horse.Root().Get())->SetLocalPosition({0, 2, 0});
  MountData mounts(2);
  // The number 1 ties things together: the groups and offsets below use it to reach the point at
  // the horse's child "Saddle".
  mounts.AddMoundPoint(MakeRef<MountPoint>("seat", 1, "Saddle"));

  IMountBehavior& seats = *horse.GetMountBehavior();
  seats.InitMountInfo(mounts);
  seats.AddMountGroup(1, &rider);
  EXPECT_EQ(rider.Root()->Position(), Vec3(0, 2, 0));
  seats.SetMountOffset(1, {1, 2, 0});
  seats.SyncMountPosition();
  // The offset takes the place of the saddle's position and is not added to it, which would have
  // given a height of 4.
  EXPECT_EQ(rider.Root()->Position(), Vec3(1, 2, 0));

  // Passing null takes the rider off before the horse is disposed of. The rider's own node
  // outlives the horse and is merely hidden, so it still has to be disposed of separately.
  seats.AddMountGroup(1, nullptr);
  horse.Dispose();
  EXPECT_FALSE(rider.Root()->IsActiveSelf());
  rider.Dispose();
}

}  // namespace
}  // namespace Tessel
