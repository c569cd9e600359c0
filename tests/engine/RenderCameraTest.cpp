// Projections, several cameras, render textures, effects and hooks.
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "tests/engine/RenderFixture.h"

namespace engine {
namespace {

using RenderCamera = RenderFixture;

// Pass 0 rotates the channels, so red (1, 0, 0) becomes green (0, 1, 0). Pass 1 inverts them. As
// the two give different results in a different order, a test can tell which ran first.
constexpr std::string_view kTwoPasses = R"(
  @name Test/Passes
  @blend none
  @pass
  @fragment
  void main() { o_color = SampleMain(v_uv).brga; }
  @pass
  @fragment
  void main() { o_color = vec4(1.0 - SampleMain(v_uv).rgb, 1.0); })";

// Runs a single pass of the shader above over the camera's picture. Tests choose it through pass,
// and stack several effects on one camera.
class PassEffect : public CameraEffect {
 public:
  void OnRenderImage(RenderTexture& source, RenderTexture* target) override {
    Rendering::Blit(source, target, material.Get(), pass);
  }

  Ref<Material> material = Material::Create(Shader::Parse(kTwoPasses));
  int pass = 0;
};

TEST_F(RenderCamera, ConvertsBetweenWorldAndScreen) {
  camera->GetNode().SetLocalPosition({1, 1, -10});
  // The point lies 1 unit right of the camera and 2 above it. At 50 pixels a unit from the centre
  // (200, 150), that is (250, 250), with y counted upwards and the depth of 10 as z.
  EXPECT_LT(glm::distance(camera->WorldToScreenPoint({2, 3, 0}), Vec3(250, 250, 10)), 1e-3f);

  // Turning the camera means that a conversion that ignored its rotation would fail the round
  // trip.
  camera->GetNode().LookAt({3, 0, 0});
  for (const bool isOrthographic : {true, false}) {
    camera->SetOrthographic(isOrthographic);
    const Vec3 world(2, 3, 1);
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world), 1e-3f);
  }
}

TEST_F(RenderCamera, LaterCamerasDrawTheirLayersOverEarlierOnesEffects) {
  const Handle<Camera> upper = AddCamera();
  upper->SetDepth(1);
  upper->SetClearsColor(false);
  upper->SetCullingMask(1 << Node::kUiLayer);
  camera->SetCullingMask(1 << Node::kDefaultLayer);
  camera->GetNode().AddComponent<PassEffect>();
  camera->GetNode().AddComponent<PassEffect>()->pass = 1;
  // The squares overlap between x 0 and 0.5. Order 9 would put this one on top within one camera,
  // but the other is drawn by the later camera and so covers it.
  Show(Square(kRed), {0, 2, 0}, 9);
  Show(Square(kRed), {0.5f, 2, 0})->GetNode().SetLayer(Node::kUiLayer);

  Draw();
  // Red turns green in the first effect and 255, 0, 255 in the second. The black background ends
  // up white, while the upper camera's square comes later and stays red.
  EXPECT_EQ(At(-0.25f, 2), Color32(255, 0, 255));
  EXPECT_EQ(At(0.25f, 2), kRed);
  EXPECT_EQ(At(0, -2), kWhite);

  upper->GetNode().AddComponent<PassEffect>()->pass = 1;
  Draw();
  // An effect on the upper camera works on all that has been drawn so far, so 255, 0, 255 is
  // inverted to green.
  EXPECT_EQ(At(-0.25f, 2), kGreen);
}

TEST_F(RenderCamera, HooksRedirectTheCameraAndPaintOverIt) {
  Show(Square(kRed), {0, 2, 0});
  const Ref<RenderTexture> texture = RenderTexture::Create(400, 300);
  const Ref<Material> rotateChannels = Material::Create(Shader::Parse(kTwoPasses));
  Rendering::BeforeCamera().Add({camera.Get(), [&](Camera& drawn) { drawn.SetTargetTexture(texture); }});
  Rendering::AfterCamera().Add({camera.Get(), [&](Camera& drawn, Painter& painter) {
                                  // The target goes back to the window before the blit, so the
                                  // texture is copied there and not onto itself. Its red square
                                  // arrives green.
                                  drawn.SetTargetTexture(nullptr);
                                  Rendering::Blit(*texture, nullptr, rotateChannels.Get());
                                  painter.DrawLine({-3, -1, 0}, {3, -1, 0}, Color::Blue());
                                  painter.DrawQuad({2, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 1, 0}, {1, 0, 0, 0.5f});
                                }});
  Rendering::Overlay().Add({camera.Get(), [](Painter& painter) {
                              painter.DrawTexture({0, 0, 50, 50}, Texture::White());
                            }});

  Draw();
  EXPECT_EQ(At(0, 2), kGreen);
  EXPECT_EQ(At(0, -1), kBlue);
  // This point is 3 pixels below the line, which must be thinner than that.
  EXPECT_EQ(At(0, -1.06f), kBlack);
  EXPECT_THAT(At(2, 1), LooksLike(Color32(128, 0, 0)));
  // This is pixel 25 from the left and 25 from the bottom, inside the 50 pixel overlay square,
  // whose origin is thus the lower left corner.
  EXPECT_EQ(At(-3.5f, -2.5f), kWhite);
}

TEST_F(RenderCamera, AModelIsDrawnWithDepthAndLightIntoATexture) {
  // The far faces come last, so only depth hides them.
  const Handle<MeshRenderer> cube = Add<MeshRenderer>({50, 0, 0});
  cube->SetMesh(Mesh::Parse(R"(
    v -1 -1 -1
    v -1 1 -1
    v 1 1 -1
    v 1 -1 -1
    v -1 -1 1
    v -1 1 1
    v 1 1 1
    v 1 -1 1
    f 1 2 3 4
    f 2 6 7 3
    f 4 3 7 8
    usemtl hidden
    f 8 7 6 5
    f 5 6 2 1
    f 5 1 4 8)"));
  // The second material, red, belongs to the three faces after usemtl. If depth failed, red would
  // show and the r == g check below would catch it.
  cube->SetSharedMaterials(
      {&Material::DefaultModel(), Material::Parse("shader Model/Default\ncolor _Color = 1 0 0 1")});

  const Ref<RenderTexture> texture = RenderTexture::Create(256, 256, /*withDepth=*/true);
  const Handle<Camera> orbiting = Add<Camera>({55, 4, -5});
  // Disabled, the camera draws only when Render is called. Its culling mask lets no layer through,
  // so the cube can only come from the draw list.
  orbiting->SetEnabled(false);
  orbiting->SetAspect(1);
  orbiting->SetOrthographicSize(2);
  orbiting->SetCullingMask(0);
  orbiting->SetDrawList(DrawList{.target = texture, .renderers = {cube}});
  orbiting->GetNode().LookAt({50, 0, 0});
  orbiting->Render();

  camera->SetBackgroundColor(Color::Blue());
  // 256 pixels at 64 a unit make 4 units, the same height that an orthographic size of 2 covers,
  // so the cube keeps its scale on screen.
  Show(Sprite::Create(texture, {.pixelsPerUnit = 64}));
  Draw();
  const Color32 top = At(0, 0.9f), left = At(-0.7f, -0.3f), right = At(0.7f, -0.3f);
  for (const Color32 face : {top, left, right}) EXPECT_EQ(face.r, face.g);
  EXPECT_GT(top.r, left.r);
  EXPECT_GT(left.r, right.r);
  // The cube does not reach this corner. The texture is transparent there and lets the blue
  // background through.
  EXPECT_EQ(At(1.9f, 1.9f), kBlue);
  EXPECT_EQ(Rendering::Capture(*texture).At(0, 0).a, 0);
}

TEST_F(RenderCamera, ACapturedFrameSurvivesJpeg) {
  Show(Square(kRed), {2, 1.5f, 0});
  const std::optional<Bitmap> decoded = Bitmap::Decode(Rendering::CaptureFrame().EncodeJpeg());

  ASSERT_TRUE(decoded);
  // The square's centre is at (2 + 4) / 8 = 0.75 across and (1.5 + 3) / 6 = 0.75 up. The second
  // point is its mirror image, which would be red if the picture were upside down.
  EXPECT_THAT(Color32(decoded->Sample(0.75f, 0.75f)), LooksLike(kRed));
  EXPECT_THAT(Color32(decoded->Sample(0.75f, 0.25f)), LooksLike(kBlack));
}

}  // namespace
}  // namespace engine
