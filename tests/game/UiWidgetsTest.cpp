/*
 * Drives widgets through simulated frames and touches and checks what they show or report. Most
 * tests build a small scene from markup, fetch a component by its node's name, then advance time
 * with Frames or, for animations, with the manager's own update. Counters and lists captured by
 * the callbacks record what happened and in which order. Two tests first push the clock far ahead,
 * to show that paging and typing still measure short times correctly.
 */
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/resources/cache/CallBackParms.h"
#include "game/resources/icons/IconData.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/widgets/LocalizationText.h"
#include "game/ui/widgets/LongPressButton.h"
#include "game/ui/widgets/ScrollPage.h"
#include "game/ui/widgets/TypewriterEffect.h"
#include "tests/engine/UiFixture.h"

namespace Tessel {
namespace {

using testing::ElementsAre;
using UiWidgets = UiFixture;

// A window left open for weeks, where a float of seconds no longer tells one frame from the next.
void PlayForWeeks() {
  // This makes 2,160,000 seconds, where neighbouring float values lie a quarter of a second apart.
  // BeginFrame uses up the long frame at once, so widgets built afterwards don't see it as their
  // own.
  Clock::StretchNextFrame(25.0 * 24 * 3600);
  Clock::BeginFrame();
}

TEST_F(UiWidgets, AnimationPlaysInBatchesAndReportsNamedActions) {
  Build("");
  UIAnimManager manager;
  std::vector<std::string> heard;
  int tick = 0;
  const auto anim = manager.AddAnim(*root, UIAnimLogic::Listener([&](const std::string& name, UIAnimLogic&) {
    heard.push_back(Format("{0} {1}", name, tick));
  }));
  // SetExcuteNext lets main start together with this action, so both run from tick 1. Main needs
  // 50 ms and gets 33 + 33 = 66 by tick 2. Last begins in the frame after that, so even with no
  // duration it reports at tick 3.
  anim->AddAction(UIAnimAction::Wait, 10).SetName("extra").SetExtraAction().SetExcuteNext();
  anim->AddAction(UIAnimAction::Wait, 50).SetName("main");
  anim->AddAction(UIAnimAction::Wait, 0).SetName("last");
  anim->Play();
  // The callback reads this outer counter by reference, so the loop must not declare its own.
  for (tick = 1; tick <= 5; ++tick) manager.DoFrameUpdate(0, 33);

  EXPECT_THAT(heard, ElementsAre("extra 1", "main 2", "last 3", "Over 3"));
}

TEST_F(UiWidgets, AnimationStoppedByItsOwnCallbackGoesNoFurther) {
  Build(R"(<Rect name="Box"/>)");
  UIAnimManager manager;
  const auto anim = manager.AddAnim(*root->Find("Box"), [](const std::string&, UIAnimLogic& logic) { logic.Stop(); });
  anim->AddAction(UIAnimAction::Wait, 10).SetName("stop");
  // If this action still began after the stop, it would set the scale to 3, which the check on Box
  // would catch.
  anim->AddAction(UIAnimAction::Scale, 10).SetPara(UIAnimParaKey::StartScale, 3.0f);
  anim->Play();
  manager.DoFrameUpdate(0, 33);

  EXPECT_EQ(root->Find("Box")->LocalScale(), Vec3(1));
}

TEST_F(UiWidgets, HoldRepeatsEverFasterAndTakesThePlaceOfTheClick) {
  Build(R"(<Rect name="Plus"><Image/><LongPressButton openSound="false"/></Rect>)");
  LongPressButton& button = Get<LongPressButton>("Plus");
  int clicks = 0;
  int longClicks = 0;
  int repeats = 0;
  button.onClick.Add(Action([&] { ++clicks; }));
  button.onLongClick.Add(Action([&] { ++longClicks; }));
  button.onLongPress.Add(Action([&] { ++repeats; }));
  Frames();

  Tap({0, 0});
  Press({0, 0});
  Frames(30);
  // Takes the count and resets it, so that the second 30 frames of the hold are counted on their
  // own and can be compared with the first.
  const int inFirstSecond = std::exchange(repeats, 0);
  Frames(30);
  Release({0, 0});
  // Gives the button time to grow back to full size after the release, before its scale is
  // checked.
  Frames(15);

  // The one click comes from the tap; letting go after the hold adds none.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(longClicks, 1);
  EXPECT_GT(repeats, inFirstSecond);
  EXPECT_EQ(root->Find("Plus")->LocalScale(), Vec3(1));
}

TEST_F(UiWidgets, ButtonThatShrinksFromUnderTheFingerClicksOnce) {
  Build(R"(<Rect name="Ok"><Image/><MyButton openSound="false"/></Rect>)");
  int clicks = 0;
  Get<MyButton>("Ok").onClick.Add(Action([&] { ++clicks; }));
  Frames();

  // The press lands near the edge, so after the shrinking the finger is no longer over the button.
  // The release there still has to count as a click.
  Press({48, 0});
  Frames(15);
  Release({48, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgets, PagesSnapToTheNearestAfterASlowDragAndFollowASwipeAlsoAfterWeeksOfPlay) {
  PlayForWeeks();
  Build(R"(<Rect name="View" size="300 100"><Image/><ScrollPage/>
             <ScrollRect content="Row" horizontal="true" vertical="false" inertia="false"/>
             <Rect name="Row" anchor="left" pivot="left" size="900 100"><HorizontalLayoutGroup/></Rect>
           </Rect>)");
  ScrollPage& pages = Get<ScrollPage>("View");
  // The first short move gets the drag under way, and distance is measured from there. The frames
  // before the release decide its kind: 20 without movement make it slow, none make it a swipe.
  // The last 30 let the page settle.
  const auto drag = [&](float distance, int frames) {
    Press({100, 0});
    MoveTo({70, 0});
    MoveTo({70 - distance, 0});
    Frames(frames);
    Release({70 - distance, 0});
    Frames(30);
  };

  // Nine items of 100, three to a page, make three pages in a view 300 wide. A slow drag of 100 is
  // a third of a page and goes back, while 200 goes on to page 1, at 300 / 600 = 0.5 of the scroll
  // range. The swipe of 100 turns the page although it covers just a third.
  pages.InitByLayoutGroup(Get<ScrollRect>("View"), 9, Get<HorizontalLayoutGroup>("Row"), 100, 3, 0, false);
  drag(100, 20);
  EXPECT_EQ(pages.GetPageNum(), 0);
  drag(200, 20);
  EXPECT_FLOAT_EQ(pages.CurNormalizedPosition(), 0.5f);
  drag(100, 0);
  EXPECT_EQ(pages.GetPageNum(), 2);

  // Two items at five to a page fill a single page, so the number has to return to 0 after the
  // drags left it at 2.
  pages.InitByLayoutGroupNotCenter(Get<ScrollRect>("View"), 2, Get<HorizontalLayoutGroup>("Row"), 100, 5, 3, false);
  EXPECT_EQ(pages.GetPageNum(), 0);
}

TEST_F(UiWidgets, TypewriterKeepsCharactersAndSpansWholeAlsoAfterWeeksOfPlay) {
  PlayForWeeks();
  Build(R"(<Rect name="Talk"><Text/><TypewriterEffect charsPerSecond="10"/></Rect>)");
  TypewriterEffect& typewriter = Get<TypewriterEffect>("Talk");
  // The first and third characters take several bytes each and must not be cut in the middle.
  // While the coloured span is only partly typed, its closing tag has to be there already.
  typewriter.WordByWord("你<color=#ff0000>好a</color>!");

  std::vector<std::string> shown;
  for (int frame = 0; frame < 30 && typewriter.isActive(); ++frame) {
    Frames();
    // Several frames show the same text, so a text is noted just the first time it appears.
    if (!Contains(shown, Get<Text>("Talk").GetText())) shown.push_back(Get<Text>("Talk").GetText());
  }
  EXPECT_THAT(shown, ElementsAre("你", "你<color=#ff0000>好</color>", "你<color=#ff0000>好a</color>",
                                 "你<color=#ff0000>好a</color>!"));
}

// A label's preset colour and size, by their numbers in the template, replace its own when it starts.
TEST_F(UiWidgets, LabelTakesItsPresetColourAndSizeWhereItHasThem) {
  Build(R"(<Rect name="First"><LocalizationText cusColor="0" cusSize="1" color="#123456" fontSize="21"/></Rect>)"
        R"(<Rect name="Last"><LocalizationText cusColor="14" cusSize="4" color="#123456" fontSize="21"/></Rect>)"
        R"(<Rect name="NoSize"><LocalizationText cusColor="5" color="#123456" fontSize="21"/></Rect>)"
        R"(<Rect name="NoColour"><LocalizationText cusSize="3" color="#123456" fontSize="21"/></Rect>)");
  Frames();

  // Preset 0 is a real colour and doesn't mean that none is set. A label without a cusColor or
  // cusSize keeps its own value for that part, as NoSize keeps 21.
  const struct {
    std::string_view name;
    Color color;
    int fontSize;
  } expected[] = {
      {"First", Color::FromRgb(0x865f4a), 38},
      {"Last", Color::FromRgb(0xf78392), 36},
      {"NoSize", Color::White(), 21},
      {"NoColour", Color::FromRgb(0x123456), 43},
  };
  for (const auto& [name, color, fontSize] : expected) {
    LocalizationText& label = Get<LocalizationText>(name);
    EXPECT_EQ(label.GetColor(), color) << name;
    EXPECT_EQ(label.FontSize(), fontSize) << name;
    EXPECT_FALSE(label.ChangeFontColorAndSize()) << name << ": applied again, the presets change nothing";
  }
}

TEST_F(UiWidgets, IconBundleThatFailedToLoadIsLetGoOnceNothingShowsIt) {
  Build(R"(<Rect name="Icon"><Image/></Rect>)");
  const auto bundle = MakeRef<IconData>(*root);
  Image& image = *root->Find("Icon")->GetComponent<Image>();
  bundle->AddImage(image, /*isOrid=*/false, "apple");
  // Empty parameters carry no atlas, which is how the bundle learns that loading failed.
  bundle->OnSpriteAtlasLoaded(CallBackParms{});
  EXPECT_FALSE(image.IsEnabled()) << "there is nothing to show";

  bundle->RemoveImage(&image);
  // Removing the last image starts a wait of about ten seconds. Update returns false at 9.5 and
  // true at 10.5, when the bundle can be let go.
  const float now = Clock::RealTime();
  EXPECT_FALSE(bundle->Update(now + 9.5f));
  EXPECT_TRUE(bundle->Update(now + 10.5f));
}

}  // namespace
}  // namespace Tessel
