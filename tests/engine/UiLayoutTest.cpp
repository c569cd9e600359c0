/*
 * Checks line breaking, rich text, text measures, layout groups and scrolling by their numbers,
 * without drawing. Some tests let frames pass before they read a place or size. Others read right
 * after a setter, which demands that the value is brought up to date on request. The scrolling
 * tests share one view with a list and a bar, and the recycling list is followed through a log
 * that its cells write.
 */
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class UiLayout : public UiFixture {
 protected:
  Vec2 PlaceOf(std::string_view name) const { return RectOf(name).AnchoredPosition(); }

  // The lines of a text that has room for that many times the width of "n".
  static std::vector<std::string> Lines(std::string_view text, float letters) {
    std::vector<StyledChar> chars;
    ParseRichText(text, true, chars);
    TextLayout layout;
    // The width is measured in letters of the font itself, so the expected breaks do not hang on
    // the font's exact size.
    layout.Build(Font::Default(), chars, {.fontSize = 10, .wrapWidth = letters * 10 * Font::Default().Advance('n')});

    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
      lines.emplace_back();
      for (size_t i = line.begin; i < line.end; ++i) AppendUtf8(lines.back(), chars[i].code);
    }
    return lines;
  }
};

// By default the width stays 1920, so half of that is the height: 960. With a match of 1 the
// height stays 1080 and the width becomes 2160. The upper edge is then 540 above the centre.
TEST_F(UiLayout, CanvasMatchesWidthOrHeight) {
  Build("");
  Screen::SetSize(1000, 500);
  Frames();
  EXPECT_NEAR(RectOf("Root").Height(), 960, 0.01);

  Get<CanvasScaler>("Root").SetMatch(1);
  EXPECT_NEAR(RectOf("Root").Width(), 2160, 0.01);
  EXPECT_NEAR(Canvas::ScreenToLocal(*root, {0, 500}).y, 540, 0.01);
}

TEST_F(UiLayout, LinesBreakAtSpacesBetweenIdeographsAndInsideOverlongWordsAfterASlash) {
  // The space at a break stays at the end of its line.
  EXPECT_THAT(Lines("nn nn nnn", 5), ElementsAre("nn nn ", "nnn"));
  EXPECT_THAT(Lines("nnnnnnn", 5), ElementsAre("nnnnn", "nn"));
  // A line takes at least one letter, however narrow it is.
  EXPECT_THAT(Lines("nn", 0.1f), ElementsAre("n", "n"));
  // A path longer than a line is split after a slash, where one fits.
  EXPECT_THAT(Lines("in /nnnn/nnnnnnnn", 10), ElementsAre("in ", "/nnnn/", "nnnnnnnn"));
  // The carriage return is dropped, a line break belongs to the line it ends, and one at the very
  // end opens an empty last line.
  EXPECT_THAT(Lines("a\r\n\nb\n", 5), ElementsAre("a\n", "\n", "b\n", ""));
  // Four characters fit, but then the comma would begin the second line. The character before it
  // moves down with it.
  EXPECT_THAT(Lines("欢迎光临，农场", 7.5f), ElementsAre("欢迎光", "临，农场"));
}

// Closing a tag brings back the value around it: c is red again and has no size of its own, and d
// has no colour at all.
TEST_F(UiLayout, RichTextNestsAndLeavesOtherTagsVisible) {
  std::vector<StyledChar> chars;
  ParseRichText("<color=#FF0000>a<size=9><color=#00ff0080>b</color></size>c</color>d", true, chars);
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(chars[1].color, Color::FromBytes(0, 255, 0, 128));
  EXPECT_EQ(chars[1].size, 9);
  EXPECT_EQ(chars[2].color, Color::Red());
  EXPECT_EQ(chars[2].size, 0);
  EXPECT_FALSE(chars[3].color);

  // A colour that cannot be read leaves its tag in the text, as does a lone bracket, while the
  // valid size tag disappears.
  EXPECT_THAT(Lines("1<2 <color=x> <size=5>3</size><", 99), ElementsAre("1<2 <color=x> 3<"));
}

TEST_F(UiLayout, TextMeasuresAreRightAtOnce) {
  Build(R"(<Rect name="T" size="300 10"><Text fontSize="40"/></Rect>)");
  Text& text = Get<Text>("T");
  // Eight characters of 40 make 320. At a width of 300 seven fit in a line, so there are two lines
  // of 50.
  text.SetText("农场农场农场农场");
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 320);
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 100);

  RectOf("T").SetWidth(text.PreferredWidth());
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 50);
  text.SetFontSize(20);
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 160);

  // A damaged font is logged, and the text goes on measuring as before.
  text.SetFont(Font::FromBytes("no font"));
  EXPECT_EQ(log.Take("font is damaged"), 1);
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 160);
}

// The column is 80 wide and 100 high from its two texts, and the row can only be right once the
// column is. Icon's centre is at 10 + 80 + 4 + 10 = 104. The hidden, doomed and ignored children
// take neither room nor spacing.
TEST_F(UiLayout, NestedFittersSettleInOneRebuildAndSkipWhatIsGone) {
  Build(R"(<Rect name="Row"><HorizontalLayoutGroup padding="10 5 30 5" spacing="4" align="left"/>
             <ContentSizeFitter horizontal="true" vertical="true"/>
             <Rect name="Hidden" active="false"/> <Rect name="Doomed"/>
             <Rect name="Back"><LayoutElement ignoreLayout="true"/></Rect>
             <Rect name="Column"><VerticalLayoutGroup controlWidth="true" controlHeight="true"/>
               <ContentSizeFitter horizontal="true" vertical="true"/>
               <Rect name="T"><Text text="农场" fontSize="40"/></Rect> <Rect name="U"><Text text="场" fontSize="40"/></Rect>
             </Rect>
             <Rect name="Icon" size="20"/></Rect>)");
  // Destroy only marks the node, which is still in the tree during the rebuild, so the layout
  // itself has to skip it.
  root->Find("Doomed")->Destroy();
  Layout::RebuildNow(*root);
  EXPECT_EQ(RectOf("Row").Size(), Vec2(10 + 80 + 4 + 20 + 30, 110));
  EXPECT_EQ(PlaceOf("Icon"), Vec2(104, -55));
  EXPECT_EQ(PlaceOf("U"), Vec2(20, -75));

  RectOf("Icon").SetAnchoredPosition({1, 2});
  Frames();
  EXPECT_EQ(PlaceOf("Icon"), Vec2(1, 2)) << "a layout at rest leaves a tween alone";

  // One more character makes the column 40 wider. This starts a new layout, which moves Icon to
  // 144 and replaces the place set by hand.
  Get<Text>("T").SetText("农场农");
  Frames();
  EXPECT_EQ(PlaceOf("Icon"), Vec2(144, -55));
}

// Padding leaves 80 of the 100 units, so two characters fit in a line and five need three lines:
// 150, and 170 with the padding. The height must be measured at this width and not at the text's
// own 900.
TEST_F(UiLayout, ColumnWrapsTextAtTheWidthItGives) {
  Build(R"(<Rect name="C" size="100 0"><ContentSizeFitter vertical="true"/>
             <VerticalLayoutGroup padding="10" controlWidth="true" controlHeight="true" expandWidth="true"/>
             <Rect name="T" size="900"><Text text="农场农场农" fontSize="40"/></Rect></Rect>)");
  Frames();
  EXPECT_EQ(RectOf("T").Size(), Vec2(80, 150));
  EXPECT_EQ(RectOf("C").Height(), 170);
}

// Inside the padding 110 units remain, exactly two cells of 50 and the gap of 10. The third cell
// starts a new row, with its centre at 10 + 40 + 10 + 20 = 80 below the top.
TEST_F(UiLayout, GridFillsRowsInSiblingOrder) {
  Build(R"(<Rect name="G" size="130 0"><GridLayoutGroup cellSize="50 40" spacing="10" padding="10"/>
             <ContentSizeFitter vertical="true"/> <Rect name="A"/> <Rect name="B"/> <Rect name="C"/></Rect>)");
  Frames();
  EXPECT_EQ(RectOf("G").Height(), 110);
  EXPECT_EQ(PlaceOf("B"), Vec2(95, -30));
  EXPECT_EQ(PlaceOf("C"), Vec2(35, -80));

  root->Find("C")->SetAsFirstSibling();
  Frames();
  EXPECT_EQ(PlaceOf("B"), Vec2(35, -80));
}

// A list 1400 high in a view of 400 can scroll by 1000. It hangs from the top edge, so Scrolled is
// 0 at the start and grows as the list moves up.
class UiScrolling : public UiLayout {
 protected:
  UiScrolling() {
    Build(R"(<Rect name="View" size="200 400"><Image/><RectMask/><ScrollRect content="List" verticalScrollbar="Bar"/>
               <Rect name="List" anchor="top" pivot="top"><VerticalLayoutGroup/><ContentSizeFitter vertical="true"/>
                 <Rect name="Row" size="1400"/></Rect></Rect>
             <Rect name="Bar" pos="300 0" size="20 400"><Image/><Scrollbar handle="Knob"/>
               <Rect name="Knob" anchor="fill"/></Rect>)");
    Frames(2);
  }

  ScrollRect& View() const { return Get<ScrollRect>("View"); }
  float Scrolled() const { return PlaceOf("List").y; }
};

// Position and bar value are 1 at the top and 0 at the bottom. After the row grows to 2400 the
// range is 2000, and the setter must use it without waiting for a frame.
TEST_F(UiScrolling, BarAndPositionAgreeAtOnce) {
  Scrollbar& bar = Get<Scrollbar>("Bar");
  EXPECT_FLOAT_EQ(bar.Value(), 1);

  View().SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Scrolled(), 1000);
  EXPECT_FLOAT_EQ(bar.Value(), 0);

  RectOf("Row").SetHeight(2400);
  bar.SetValue(0);
  EXPECT_FLOAT_EQ(Scrolled(), 2000);

  Tap({300, 0});
  EXPECT_NEAR(View().VerticalNormalizedPosition(), 0.5, 0.001);
}

TEST_F(UiScrolling, FlingGlidesOnAndAPullPastTheEndSpringsBack) {
  Press({0, -150});
  for (const float y : {-100, -50, 0}) MoveTo({0, y});
  // The finger moved 150, but its first step of 50 only starts the drag and does not scroll.
  EXPECT_NEAR(Scrolled(), 100, 0.01);
  Release({0, 0});
  Frames(120);
  EXPECT_GT(Scrolled(), 300);

  for (const auto movement : {ScrollRect::Movement::Elastic, ScrollRect::Movement::Clamped}) {
    View().SetMovement(movement);
    View().SetVerticalNormalizedPosition(1);
    Press({0, 150});
    for (const float y : {100, -100}) MoveTo({0, y});
    // The drag goes 200 past the upper end. Elastic movement gives way by less than half of that,
    // and clamped movement not at all.
    EXPECT_NEAR(Scrolled(), movement == ScrollRect::Movement::Elastic ? -86 : 0, 1);
    Release({0, -100});
    Frames(60);
    EXPECT_NEAR(Scrolled(), 0, 0.1);
  }
}

// Shared by all cells and not emptied anywhere, so the test that reads it counts on being the only
// one to fill it.
std::vector<int> cellEvents;

// Reports its number when it is filled, and the negative when it is returned.
class NumberCell : public Component, public ScrollCell {
  void ScrollCellContent(const std::any& element, RecyclingList&) override {
    // The number is kept, because ScrollCellReturn is not told which element the cell held.
    cellEvents.push_back(_number = std::any_cast<int>(element));
  }
  void ScrollCellReturn() override { cellEvents.push_back(-_number); }

  int _number = 0;
};

const ComponentType<NumberCell> kNumberCellType("NumberCell");

// Two cells fill the view. The jump to the end returns 1 and 2 before it fills 999 and 1000, and
// it does not touch the elements in between.
TEST_F(UiLayout, RecyclingListKeepsCellsOnlyForWhatIsInView) {
  Build(R"(<Rect name="View" size="100 200"><RecyclingList content="List" cell="Cell"/>
             <Rect name="List" anchor="top" pivot="top"/> <Rect name="Cell" active="false"><NumberCell/></Rect></Rect>)");
  std::vector<std::any> numbers;
  for (int number = 1; number <= 1000; ++number) numbers.emplace_back(number);

  RecyclingList& list = Get<RecyclingList>("View");
  list.SetElements(numbers);
  list.SetVerticalNormalizedPosition(0);
  Frames();
  EXPECT_THAT(cellEvents, ElementsAre(1, 2, -1, -2, 999, 1000));
  EXPECT_EQ(root->Find("List")->ChildCount(), 2);
}

}  // namespace
}  // namespace engine
