// What renderers put on the screen, in which order and in how many draw calls.
#include "engine/base/Text.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Template.h"
#include "tests/engine/RenderFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RenderScene = RenderFixture;

// The sprite cuts the right half out of the sheet, and one pixel is one unit. Bitmap row 0 is the
// top of the picture, so red lands at (0.5, 1.5). With the pivot in the lower left corner the flip
// mirrors about that corner: the second sprite covers x from -2 to 0, and green, the right column
// before, is now on the left.
TEST_F(RenderScene, SpriteStandsUprightOnItsPivotAndCanBeFlipped) {
  Bitmap sheet(4, 2, kBlack);
  sheet.At(2, 0) = kRed;
  sheet.At(3, 0) = kGreen;
  sheet.At(2, 1) = kBlue;
  sheet.At(3, 1) = {255, 255, 255, 128};
  const Ref<Texture> texture = Texture::FromBytes(sheet.EncodePng(), TextureFilter::Point);
  const Ref<Sprite> sprite = Sprite::Create(texture, {.rect = {2, 0, 2, 2}, .pivot = {0, 0}, .pixelsPerUnit = 1});
  Show(sprite);
  Show(sprite, {0, -2, 0})->SetFlipX(true);

  Draw();
  EXPECT_EQ(At(0.5f, 1.5f), kRed);
  EXPECT_EQ(At(1.5f, 1.5f), kGreen);
  EXPECT_EQ(At(0.5f, 0.5f), kBlue);
  // White with alpha 128 over the black background gives about half grey.
  EXPECT_THAT(At(1.5f, 0.5f), LooksLike(Color32(128, 128, 128)));
  EXPECT_EQ(At(-1.5f, -0.5f), kGreen);
}

// Each column sets one sorting rule against the weaker ones. At x = -2 the layer beats an order of
// 30000, and layer10 must come after layer9, which a comparison as text would turn round. At x = 0
// order 1 beats the smaller distance. At x = 2 only the distance is left, and the nearer square
// wins although it was shown first.
TEST_F(RenderScene, SortsByLayerThenOrderThenDistance) {
  Show(Square(kGreen), {-2, 0, 0}, -30000)->SetSortingLayer("layer10");
  Show(Square(kRed), {-2, 0, 0}, 30000)->SetSortingLayer("layer9");
  Show(Square(kGreen), {0, 0, 5}, 1);
  Show(Square(kRed), {0, 0, 0}, -1);
  Show(Square(kGreen), {2, 0, 0});
  Show(Square(kRed), {2, 0, 1});

  Draw();
  for (const float x : {-2, 0, 2}) EXPECT_EQ(At(x, 0), kGreen) << x;
}

TEST_F(RenderScene, AlternatingTexturesBatchOnlyWhereNothingOverlaps) {
  // Each of the five columns holds a red square with a green one half a unit higher on top.
  // Columns do not touch, so all red squares may go first and all green ones after them, which
  // takes two calls in spite of the alternating orders.
  const Ref<Sprite> sprites[] = {Square(kRed), Square(kGreen)};
  // NOLINTNEXTLINE(bugprone-integer-division): two sprites a column.
  for (int i = 0; i < 10; ++i) Show(sprites[i % 2], {i / 2 * 1.5f - 3, i % 2 * 0.5f, 0}, i);
  Draw();
  EXPECT_EQ(Rendering::DrawCalls(), 2);
  EXPECT_EQ(At(3, 0.25f), kGreen);

  // This red square lies on the green one of its column and has to be drawn after it, so it cannot
  // join the first red batch and costs a third call.
  Show(sprites[0], {-3, 0.5f, 0}, 99);
  Draw();
  EXPECT_EQ(Rendering::DrawCalls(), 3);
  EXPECT_EQ(At(-3, 0.75f), kRed);
}

// Covering shaders leave out what their opaque pixels hide, so the picture must be that of the plain shader.
TEST_F(RenderScene, WhatCoveringPicturesHideIsLeftOutWithoutChangingThePicture) {
  // The brightness changes with v_uv.x, so a picture cut into pieces with wrong texture
  // coordinates would differ from the plain one. Doubled braces are literal braces for Format.
  // Alpha is taken from the texture unchanged, because it decides which pixels are opaque.
  const auto material = [](std::string_view name, std::string_view state) {
    return Material::Create(
        Shader::Parse(Format("@name {0}\n{1}\n@fragment\nvoid main() {{ o_color = SampleMain(v_uv) * "
                             "v_color * (0.5 + 0.5 * fract(v_uv.x * 7.0)); o_color.a = "
                             "SampleMain(v_uv).a; }}",
                             name, state)));
  };
  const Ref<Material> plain = material("Test/Plain", "");
  const Ref<Material> covering = material("Test/Covering", "@covers");
  const Ref<Material> additive = material("Test/Additive", "@blend additive");
  const Ref<Material> coveringAdditive = material("Test/Covering Additive", "@covers\n@blend additive");

  Bitmap halfSeen(4, 4, kGreen);
  // The ground is 2 units wide, and its rightmost half unit is see-through: x from 0.5 to 1 for
  // the first ground, from -1 to -0.5 for the second.
  for (int y = 0; y < 4; ++y) halfSeen.At(3, y).a = 128;
  const Ref<Sprite> ground = Sprite::Create(Texture::FromBitmap(halfSeen), {.pixelsPerUnit = 2});
  const Handle<SpriteRenderer> under = Show(Square(kRed), {0.5f, 0, 0}, 0);
  const Handle<SpriteRenderer> first = Show(ground, {0, 0, 0}, 1);
  const Handle<SpriteRenderer> between = Show(Square(kBlue), {-1, 0, 0}, 2);
  const Handle<SpriteRenderer> second = Show(ground, {-1.5f, 0, 0}, 3);
  const Handle<SpriteRenderer> glow = Show(Square(kBlue), {1.5f, 1, 0}, 4);
  const Handle<SpriteRenderer> over = Show(Square(kWhite), {0, 0, 0}, 5);
  over->GetNode().SetLocalScale(Vec3(0.5f));
  under->SetSharedMaterial(plain);
  between->SetSharedMaterial(plain);
  // This lies under the additive glow. It would vanish if a covering additive picture were taken
  // to hide what is below it.
  Show(Square(kRed), {1.5f, 1, 0}, 3)->SetSharedMaterial(plain);

  // Swaps materials on the same scene and returns a copy of the picture, as the next Draw replaces
  // the fixture's own.
  const auto drawnWith = [&](const Ref<Material>& groundMaterial, const Ref<Material>& glowMaterial) {
    first->SetSharedMaterial(groundMaterial);
    second->SetSharedMaterial(groundMaterial);
    glow->SetSharedMaterial(glowMaterial);
    Draw();
    return picture;
  };
  const Bitmap expected = drawnWith(plain, additive);
  const Bitmap covered = drawnWith(covering, coveringAdditive);
  EXPECT_TRUE(std::ranges::equal(covered.Pixels(), expected.Pixels()));
  // These points are read from the last picture, the covered one. They make sure that the scene
  // really has something hidden and something showing through, since two equally wrong pictures
  // would also be equal.
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_NE(At(0.9f, 0).r, 0) << "the red square shows through the ground's see-through column";
  EXPECT_EQ(At(-1.4f, 0).b, 0) << "the second ground hides the blue square";
  EXPECT_NE(At(-0.6f, 0.2f).b, 0) << "the blue square hides the first ground";
  EXPECT_NE(At(1.5f, 1).r, 0) << "an additive picture hides nothing";
}

// The squares at -3 and -1 differ in _Red, which is per-renderer, and so share a call. The other
// two have _Green = 0, which needs a second call. They share it although one value comes from a
// block and the other from a material of its own.
TEST_F(RenderScene, BlocksOverrideTheMaterialAndOnlyDifferingUniformsSplitABatch) {
  const Ref<Material> material = Material::Create(Shader::Parse(R"(
    @name Test/Mix
    @property float _Red = 0 per-renderer
    @property float _Green = 1
    @fragment
    uniform float _Blue;
    void main() { o_color = vec4(_Red, _Green, _Blue, 1.0); })"));
  const auto show = [&](float x, PropertyId id, float value) {
    Handle<MeshRenderer> quad = Add<MeshRenderer>({x, 0, 0});
    quad->SetSharedMaterial(material);
    PropertyBlock block;
    block.SetFloat(id, value);
    quad->SetPropertyBlock(block);
    return quad;
  };
  show(-3, "_Red", 0);
  show(-1, "_Red", 1);
  show(1, "_Green", 0);
  show(3, "_Red", 0)->OwnMaterial()->SetFloat("_Green", 0);
  // The shader declares _Blue as a plain uniform and not as a property, so its value comes from
  // the globals.
  Shader::Globals().SetFloat("_Blue", 1);

  Draw();
  EXPECT_EQ(Rendering::DrawCalls(), 2);
  EXPECT_EQ(At(-3, 0), Color32(0, 255, 255));
  EXPECT_EQ(At(-1, 0), kWhite);
  EXPECT_EQ(At(1, 0), kBlue);
  EXPECT_EQ(At(3, 0), kBlue);
}

// Draws a quad through a clip given in the node's own space. The clip starts at (-100, -100) and
// is 100 wide and 200 high. At scale 0.01 and x = 1 it leaves the world from x = 0 to 1 and y = -1
// to 1.
class ClippedGlyph : public Drawable {
 public:
  void Draw(DrawQueue& queue) override {
    queue.SetSpace(GetNode().LocalToWorld());
    queue.SetClip(Rect{-100, -100, 100, 200});
    queue.Use(Material::DefaultUi(), glyphs.Get());
    queue.AddQuad(MakeQuad({-100, -100}, {100, 100}, kGreen));
  }

  Ref<Texture> glyphs = Texture::Create(1, 2, TextureFormat::Alpha);
};

TEST_F(RenderScene, OwnDrawablesClipInTheirSpaceAndSeeTextureWrites) {
  const Handle<ClippedGlyph> glyph = Add<ClippedGlyph>({1, 0, 0});
  glyph->GetNode().SetLocalScale(Vec3(0.01f));
  // Without point filtering the two texels would blend into each other at the tested places.
  glyph->glyphs->SetFilter(TextureFilter::Point);
  // Comes after the clipped quad in order. It would be missing if the clip or the space still held
  // for the next renderer.
  Show(Square(kRed), {3, 0, 0}, 1);
  Draw();
  EXPECT_EQ(At(0.5f, 0.5f), kBlack);

  // The texture has been drawn once already, so the write must reach a texture in use. It fills
  // the second row, which shows as the upper half.
  glyph->glyphs->Write(0, 1, 1, 1, std::vector<uint8_t>{255});
  Draw();
  EXPECT_EQ(At(0.5f, 0.5f), kGreen);
  EXPECT_EQ(At(0.5f, -0.5f), kBlack);
  EXPECT_EQ(At(1.5f, 0.5f), kBlack);
  EXPECT_EQ(At(3, 0), kRed);
}

// Cell (102, 98) starts at x = (102 - 98) * 1 / 2 = 2 and y = (102 + 98) * 0.5 / 2 = 50. The map
// hangs 50 lower, so that cell is at (2, 0) in the world and the middle of the map fills the view.
TEST_F(RenderScene, IsometricTilesFillTheViewOverlapFrontwardsAndAnimate) {
  const Handle<Tilemap> map = Add<Tilemap>({0, -50, 0});
  map->SetGrid(CellLayout::Isometric, {1, 0.5f});
  const Ref<Tile> ground = MakeRef<Tile>(Square(kGreen));
  for (int cell = 0; cell < 200 * 200; ++cell) map->SetTile(cell % 200, cell / 200, ground);
  const Ref<Tile> blinking = MakeRef<Tile>(Square(kRed));
  blinking->frames.push_back(Square(kBlue));
  // Its first picture now, whatever the clock counted before this test.
  blinking->startTime = -Clock::Time();
  map->SetTile(102, 98, blinking);
  EXPECT_EQ(map->CellOrigin(102, 98), Vec2(2, 50));

  Draw();
  EXPECT_EQ(std::ranges::count(picture.Pixels(), kBlack), 0);
  // Cells with a smaller sum of coordinates lie lower and are drawn over those behind. They cover
  // the middle of the blinking tile and leave its upper edge free.
  EXPECT_EQ(At(2, 0.4f), kRed);
  EXPECT_EQ(At(2, 0), kGreen);

  for (int frame = 0; frame < 3; ++frame) Clock::BeginFrame();
  Draw();
  EXPECT_EQ(At(2, 0.4f), kBlue);
}

// After half a second at speed 2 the burst is 1 unit up, and at size 0.5 it no longer touches the
// origin. With no loop and a rate of 0 nothing follows the burst, so the count stays 0 after the
// lifetime until the node is switched off and on.
TEST_F(RenderScene, ParticlesFromATemplateBurstDieAndRestartWhenSwitchedOn) {
  const Ref<Template> puff = Template::Parse(R"(
    <Node name="puff">
      <ParticleSystem loop="false" rate="0" burst="20" speed="2" direction="90" lifetime="1" size="0.5" color="#ff0000"/>
    </Node>)",
                                             {});
  const Handle<ParticleSystem> particles = puff->Instantiate()->GetComponent<ParticleSystem>();
  particles->Simulate(0);
  particles->Simulate(0.5f);
  Draw();
  EXPECT_EQ(At(0, 1), kRed);
  EXPECT_EQ(At(0, 0), kBlack);

  particles->Simulate(2);
  particles->Simulate(2);
  EXPECT_EQ(particles->ParticleCount(), 0);

  particles->GetNode().SetActive(false);
  particles->GetNode().SetActive(true);
  Scene::Update();
  EXPECT_EQ(particles->ParticleCount(), 20);
}

// Keeps the visibility callbacks in order, true for visible and false for invisible.
class Watcher : public Component {
 public:
  void OnBecameVisible() override { changes.push_back(true); }
  void OnBecameInvisible() override { changes.push_back(false); }

  std::vector<bool> changes;
};

// The square starts just outside the right edge of the view. Being out of sight at first is no
// change and is not reported. Doubling its size brings its left edge into view, and the second
// frame must not repeat the report.
TEST_F(RenderScene, VisibilityIsReportedOnceAChangeWithoutDrawing) {
  Node& node = Show(Square(kRed), {4.6f, 0, 0})->GetNode();
  const Handle<Watcher> watcher = node.AddComponent<Watcher>();
  Rendering::RenderFrame(/*draw=*/false);
  EXPECT_THAT(watcher->changes, IsEmpty());

  node.SetLocalScale(Vec3(2));
  Rendering::RenderFrame(/*draw=*/false);
  Rendering::RenderFrame(/*draw=*/false);
  EXPECT_THAT(watcher->changes, ElementsAre(true));

  // The camera now sees the UI layer alone. The square has not moved, yet it counts as invisible.
  camera->SetCullingMask(1 << Node::kUiLayer);
  Rendering::RenderFrame(/*draw=*/false);
  EXPECT_THAT(watcher->changes, ElementsAre(true, false));
}

TEST_F(RenderScene, PickingFindsEveryCurrentColliderUnderThePoint) {
  const Handle<PolygonCollider> triangle = Add<PolygonCollider>({1, 0, 7});
  triangle->SetPaths({{{0, 0}, {2, 0}, {0, 2}}});
  // Mirrored about x = 1, the corners are (1, 0), (-1, 0) and (1, 2). Without the negative scale
  // the triangle would lie right of x = 1 and miss (0.25, 0.25). The depth of 7 plays no part in
  // picking.
  triangle->GetNode().SetLocalScale({-1, 1, 1});
  // No paths are set here, so the collider gets its shape from the sprite on the same node.
  const Handle<PolygonCollider> outline = Show(Square(kRed))->GetNode().AddComponent<PolygonCollider>();

  EXPECT_THAT(PolygonCollider::AllAt({0.25f, 0.25f}), ElementsAre(triangle, outline));
  EXPECT_THAT(PolygonCollider::AllAt({-0.5f, 1.5f}), IsEmpty());

  // No frame runs between these changes and the next query, so picking must use the present
  // placement and enabled state.
  outline->GetNode().SetLocalPosition({-0.5f, 1.5f, 0});
  triangle->SetEnabled(false);
  EXPECT_THAT(PolygonCollider::AllAt({0.25f, 0.25f}), IsEmpty());
  EXPECT_THAT(PolygonCollider::AllAt({-0.5f, 1.5f}), ElementsAre(outline));
}

}  // namespace
}  // namespace engine
