/*
 * Draws canvases built from template text and checks colours at chosen points, the extent of the
 * drawing, what the pointer hits and the number of draw calls. Draw lets one frame pass, so that
 * layouts and tweens settle, and then captures the picture. At and Ink read that captured picture
 * in canvas units, so after a change to the tree they are out of date until Draw runs again.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawLast.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/RenderFixture.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

class UiDrawing : public UiFixture {
 protected:
  // The asset must be in the map before Build, as the template asks for it by name while it is
  // parsed.
  UiDrawing() { assets["disc"] = Disc(); }

  // 64 units across, nearly all of it border.
  static Ref<Sprite> Disc() {
    Bitmap bitmap(128, 128);
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        // The centre lies between pixels 63 and 64. Up to 63 pixels from it the alpha is 1 or more
        // and is clamped, and it falls to 0 at 64, which makes a soft edge one pixel wide.
        bitmap.At(x, y) = Color::White().WithAlpha(64 - glm::distance(Vec2(x, y), Vec2(63.5f)));
      }
    }
    return Sprite::Create(Texture::FromBitmap(bitmap), {.pixelsPerUnit = 200, .border = {62, 62, 62, 62}});
  }

  // The picture is also saved under the name of the running test, so that a failure can be looked
  // at.
  void Draw() {
    Frames();
    picture = Rendering::CaptureFrame();
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    Files::Write(support::ScreenshotPath("ui-" + name), picture.EncodePng());
  }

  Color32 At(float x, float y) const {
    const Vec2 pixel = OnScreen({x, y});
    // Screen points count from the bottom and picture rows from the top, so screen y = 0 is the
    // last row.
    return picture.At(FloorToInt(pixel.x), picture.Height() - 1 - FloorToInt(pixel.y));
  }

  // The box around all that is not black, in canvas units.
  Rect Ink() const {
    // The limits start the wrong way round and far out, so that the first point found sets both.
    // For an entirely black picture they stay that way.
    Vec2 min(1e6f);
    Vec2 max(-1e6f);
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (picture.At(x, y) == kBlack) continue;
        // A pixel counts by its upper left corner, so the box can be a pixel short on the right
        // and at the bottom.
        const Vec2 point = Canvas::ScreenToLocal(*root, Vec2(x, picture.Height() - y));
        min = glm::min(min, point);
        max = glm::max(max, point);
      }
    }
    return Rect::FromCorners(min, max);
  }

  Window window{{.width = 1280, .height = 720, .isHeadless = true}};
  Bitmap picture;
};

// Red stays inside the mask and under the blue bar, which is a later sibling. Green has a canvas
// with sorting order 5, so it lies over blue.
TEST_F(UiDrawing, OverrideDrawsOnTopEscapesTheMaskAndKeepsTheGroupsAlpha) {
  Build(R"(<Rect name="Group"><CanvasGroup/><RectMask/>
             <Rect size="600 20" pos="0 30"><Image color="#ff0000"/></Rect>
             <Rect size="600 20"><Image color="#00ff00"/><Canvas overrideSorting="true" sortingOrder="5"/></Rect></Rect>
           <Rect size="20 200"><Image color="#0000ff"/></Rect>)");
  Draw();
  EXPECT_THAT(At(30, 30), LooksLike(kRed));
  EXPECT_THAT(At(0, 30), LooksLike(kBlue));
  EXPECT_THAT(At(200, 30), LooksLike(kBlack));
  EXPECT_THAT(At(0, 0), LooksLike(kGreen));

  // With a duration of 0 the fade is complete in the next frame. Green at x = 200 is outside the
  // mask and still takes the group's half alpha.
  UiTweens::Fade(Get<CanvasGroup>("Group"), 0.5f, 0);
  Draw();
  EXPECT_THAT(At(30, 30), LooksLike(Color32(128, 0, 0)));
  EXPECT_THAT(At(200, 0), LooksLike(Color32(0, 128, 0)));
}

// Lifted covers x from -150 to 50 and Neighbour from -50 to 150, so both lie at 0. Without
// DrawLast the later sibling wins there. The child Inside must be lifted along with its parent,
// and the pointer must find what the eye sees.
TEST_F(UiDrawing, DrawLastLiesOverItsLaterSiblingsForTheEyeAndThePointer) {
  Build(R"(<Rect name="Lifted" size="200" pos="-50 0"><Image color="#ff0000"/><DrawLast/>
             <Rect name="Inside" size="40" pos="-50 0"><Image color="#0000ff"/></Rect></Rect>
           <Rect name="Neighbour" size="200" pos="50 0"><Image color="#00ff00"/></Rect>)");
  Draw();
  EXPECT_THAT(At(0, 0), LooksLike(kRed));
  EXPECT_THAT(At(-100, 0), LooksLike(kBlue));
  EXPECT_EQ(EventSystem::Raycast(OnScreen({0, 0}))->Name(), "Lifted");

  root->Find("Lifted")->GetComponent<DrawLast>()->SetEnabled(false);
  Draw();
  EXPECT_THAT(At(0, 0), LooksLike(kGreen));
  EXPECT_EQ(EventSystem::Raycast(OnScreen({0, 0}))->Name(), "Neighbour");
}

TEST_F(UiDrawing, SlicesKeepTheirCornersAndFillsShowTheirShare) {
  Build(R"(<Rect name="Frame" size="600 200" pos="0 300"><Image sprite="disc"/></Rect>
           <Rect size="400 40"><Image type="filled" fillAmount="0.25"/></Rect>
           <Rect size="200" pos="0 -300"><Image type="filled" fill="clockwise" fillAmount="0.3"/></Rect>)");
  Draw();
  // The frame's corner keeps the disc's radius of 32 around (-268, 368). This point is about 40
  // away from there and stays empty, while the next one is about 28 away. If the disc were
  // stretched as a whole, the second point would be empty too.
  EXPECT_THAT(At(-296, 396), LooksLike(kBlack));
  EXPECT_THAT(At(-265, 396), LooksLike(kWhite));
  // A quarter of 400 units, counted from -200, ends at -100.
  EXPECT_THAT(At(-105, 0), LooksLike(kWhite));
  EXPECT_THAT(At(-95, 0), LooksLike(kBlack));
  // A share of 0.3 is 108 degrees clockwise from the top. Seen from the centre at (0, -300) the
  // three points lie at about 102, 114 and 338 degrees, so only the first is filled.
  EXPECT_THAT(At(90, -320), LooksLike(kWhite));
  EXPECT_THAT(At(90, -340), LooksLike(kBlack));
  EXPECT_THAT(At(-20, -250), LooksLike(kBlack));
  EXPECT_EQ(Get<Image>("Frame").NativeSize(), Vec2(64));
}

TEST_F(UiDrawing, TextShrinksToFitAndSurvivesAFullGlyphSheet) {
  Build(
      R"(<Rect name="T" size="300 80"><Text text="Harvest festival tomorrow" fontSize="90" shrinkToFit="true"/></Rect>)");
  Draw();
  const Rect ink = Ink();
  // The drawn width must lie wholly within the rectangle. The lower limit for the height keeps the
  // text from shrinking far more than it needs to.
  EXPECT_EQ(ink.Intersection(RectOf("T").LocalRect()).width, ink.width);
  EXPECT_THAT(ink.height, testing::AllOf(testing::Gt(50), testing::Lt(80)));

  const Bitmap before = picture;
  const Ref<Texture> sheet = GlyphAtlas::Shared().Sheet();
  // Asks for huge glyphs until the atlas changes to another sheet. Holding a reference to the old
  // sheet keeps its address from being used again, so the comparison can be relied on to end the
  // loop.
  for (char32_t code = U'一'; GlyphAtlas::Shared().Sheet() == sheet; ++code) {
    GlyphAtlas::Shared().Find(Font::Default(), code, {.size = 1600});
  }
  // The glyphs of the text were on the old sheet. They must be found again without a pixel of
  // difference.
  Draw();
  EXPECT_TRUE(std::ranges::equal(picture.Pixels(), before.Pixels()));
}

TEST_F(UiDrawing, WholePanelTakesAFewDrawCalls) {
  std::string cells;
  for (int number = 1; number <= 40; ++number) {
    // Every cell lays a number over a disc. Drawn strictly in tree order, 40 cells would switch
    // between picture and text 80 times, so the limit below holds only if separate cells are
    // batched together.
    cells += R"(<Rect><Image sprite="disc" color="#e8c88a"/><Rect><Text color="#5b3a21" text=")" +
             std::to_string(number) + R"("/></Rect></Rect>)";
  }
  Build(R"(<Rect size="1700 950"><Image sprite="disc" color="#fdf3dc"/>
    <Rect pos="0 380" size="1200 120"><Text text="Fernhollow 农场 ÷ 3" fontSize="84"/>
      <Outline color="#7a4a1e" width="6"/><Shadow distance="0 -7"/></Rect>
    <Rect pos="-420 150" size="720 280"><Text align="top-left" color="#5b3a21" fontSize="36"
      text="Gather &lt;color=#e04a2a>12 planks&lt;/color> and bring them to the &lt;size=56>old mill&lt;/size> by the river. 收集木板，修好河边的磨坊。"/></Rect>
    <Rect pos="-420 0" size="720 40"><Text align="right" color="#5b3a21" fontSize="20" text="Small print, away to the right: AVATAR 1234567890"/></Rect>
    <Rect pos="-420 -90" size="720 50"><Image sprite="disc" color="#5b3a21"/>
      <Rect anchor="fill" margin="5"><Image sprite="disc" color="#7cc242" type="filled" fillAmount="0.6"/></Rect>
      <Rect anchor="fill"><Text text="6/10"/><Outline color="#33591a" width="3"/></Rect></Rect>
    <Rect name="Field" pos="-520 -220" size="520 80"><Image sprite="disc"/><InputField label="Label" text="Hazel"/>
      <Rect name="Label" anchor="fill" margin="24 0 24 0"><Text align="left" color="#5b3a21"/></Rect></Rect>
    <Rect pos="-140 -220" size="130"><Image sprite="disc" color="#4aa3df" type="filled" fill="clockwise" fillAmount="0.7"/></Rect>
    <Rect pos="420 -60" size="660 600"><RectMask/>
      <Rect anchor="fill"><GridLayoutGroup cellSize="120" spacing="15"/>)" +
        cells + "</Rect></Rect></Rect>");
  // Focus comes before the drawing, so that whatever a focused field adds is part of the count.
  Get<InputField>("Field").Focus();
  Draw();
  EXPECT_LE(Rendering::DrawCalls(), 5);
}

}  // namespace
}  // namespace engine
