/*
 * Checks the placement codes, the hole test and the saved step bits of the tutorial. The layout
 * tests feed row codes to pure functions and compare offsets and angles from tables of cases. The
 * hole test reuses one NewHandEvent and changes just its shape. The save test passes JSON through
 * the static state of NewHandManager, importing before each export.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/missions/tutorial/NewHandEvent.h"
#include "game/missions/tutorial/NewHandLayout.h"
#include "game/missions/tutorial/NewHandManager.h"

namespace Tessel {
namespace {

// The diagonal share of a distance of 100, taken as 0.707. The exact 70.7107 would miss the
// tolerance of 0.01 in ExpectPose, so this value has to follow the factor used by the layout.
constexpr float kDiagonal = 70.7f;

void ExpectPose(const NewHandLayout::Pose& pose, Vec2 offset, float angle, int code) {
  EXPECT_NEAR(pose.offset.x, offset.x, 0.01f) << code;
  EXPECT_NEAR(pose.offset.y, offset.y, 0.01f) << code;
  EXPECT_EQ(pose.angle, angle) << code;
}

TEST(TutorialRules, TheArrowStandsOffToTheSideThatItsRowNames) {
  // The tens digit picks the side, 1 for left and 2 for right, and the units digit 1 for above and
  // 2 for below. So 21 stands up and to the right at 315 degrees. Code 0 counts as above, and a
  // code with an unknown digit gives no offset at all.
  const std::tuple<int, Vec2, float> cases[] = {
      {0, {0, 100}, 0},
      {1, {0, 100}, 0},
      {2, {0, -100}, 180},
      {10, {-100, 0}, 90},
      {11, {-kDiagonal, kDiagonal}, 45},
      {12, {-kDiagonal, -kDiagonal}, 135},
      {20, {100, 0}, 270},
      {21, {kDiagonal, kDiagonal}, 315},
      {22, {kDiagonal, -kDiagonal}, 225},
      {5, {0, 0}, 0},
      {13, {0, 0}, 0},
      {-1, {0, 0}, 0},
  };
  for (const auto& [arrowDir, offset, angle] : cases) {
    ExpectPose(NewHandLayout::ArrowPose(arrowDir, 100), offset, angle, arrowDir);
  }
}

// Angles past a full turn are kept as the rows give them.
TEST(TutorialRules, TheHandSetsOutFromTheSideThatItsRowNames) {
  // Here the digits work separately: 15 still starts 200 to the left and 31 still starts 200
  // above, though a code that isn't a known pair gets angle 0. Unlike the arrow, code 0 has no
  // offset.
  const std::tuple<int, Vec2, float> cases[] = {
      {0, {0, 0}, 0},       {1, {0, 200}, 485},     {2, {0, -200}, 305},     {7, {0, 0}, 0},
      {10, {-200, 0}, 215}, {11, {-200, 200}, 180}, {12, {-200, -200}, 270}, {15, {-200, 0}, 0},
      {20, {200, 0}, 395},  {21, {200, 200}, 450},  {22, {200, -200}, 0},    {27, {200, 0}, 0},
      {31, {0, 200}, 0},    {42, {0, -200}, 0},     {30, {0, 0}, 0},         {-12, {0, 0}, 0},
  };
  for (const auto& [handDir, offset, angle] : cases)
    ExpectPose(NewHandLayout::HandPose(handDir), offset, angle, handDir);
}

TEST(TutorialRules, TheTextBoxKeepsToItsEdgeOfTheScreen) {
  // Centred, the box has (1080 - 200) / 2 = 440 free above and below it and (1920 - 800) / 2 = 560
  // on either side. The expected places thus leave a margin of 100 at the top and 50 at the other
  // edges.
  const Vec2 box{800, 200};
  const Vec2 screen{1920, 1080};
  const std::pair<int, Vec2> cases[] = {
      {0, {0, 0}}, {1, {0, 340}}, {2, {0, -390}}, {10, {-510, 0}}, {21, {510, 340}}, {12, {-510, -390}}, {33, {0, 0}},
  };
  for (const auto& [descPos, place] : cases)
    EXPECT_EQ(NewHandLayout::TextBoxPos(descPos, box, screen), place) << descPos;
}

// Only the width sizes a circle, and a press on the edge of either shape falls on the cover.
TEST(TutorialRules, APressCountsAsInTheHoleOnlyWithinItsEdge) {
  const Handle<Node> cover = Node::Create("Cover");
  NewHandEvent& hole = *cover->AddComponent<NewHandEvent>();
  // The rectangle covers x from 0 to 200 and y from 30 to 70, and the circle has a radius of 100.
  // The point (170, 120) is 70 off on both axes, about 99 from the centre, while (171, 121) is
  // about 100.4 away.
  hole.CenterPos = {100, 50};
  hole.Size = {200, 40};

  const std::tuple<NewHandMaskType, Vec2, bool> cases[] = {
      {NewHandMaskType::Rect, {100, 50}, true},     {NewHandMaskType::Rect, {199.9f, 69.9f}, true},
      {NewHandMaskType::Rect, {200, 50}, false},    {NewHandMaskType::Rect, {100, 70}, false},
      {NewHandMaskType::Rect, {0, 30}, false},      {NewHandMaskType::Circle, {100, 149.9f}, true},
      {NewHandMaskType::Circle, {100, 150}, false}, {NewHandMaskType::Circle, {170, 120}, true},
      {NewHandMaskType::Circle, {171, 121}, false},
  };
  for (const auto& [shape, point, isInside] : cases) {
    hole.MaskType = shape;
    EXPECT_EQ(hole.IsInside(point), isInside) << static_cast<int>(shape) << " " << point.x << "," << point.y;
  }
  cover->DestroyNow();
}

// The save keeps the finished steps as the bits of one signed integer, the last of them its sign.
TEST(TutorialRules, FinishedStepsSurviveTheSaveBitForBit) {
  for (const int bits : {0, 14, 1 << 24, static_cast<int>(0x80000006u)}) {
    // Doubled braces come out of Format as single ones. Import takes the root that holds
    // new_hand_data, whereas the export is read below without that outer level.
    const Ref<JsonNode> saved =
        JsonParser(Format(R"({{"new_hand_data": {{"s": {0}, "l": 4, "ls": 3, "p": 2}}}})", bits)).Decode();
    NewHandManager::ImportFromJson(saved.Get());
    // Step 40 has no bit in a 32-bit integer, so marking it as finished must leave the saved bits
    // as they were.
    NewHandManager::SetNewHandState(40, true);

    const Ref<JsonNode> exported = JsonParser(NewHandManager::ExportToJson()).Decode();
    EXPECT_EQ(exported->GetAttributeInt("s"), bits);
    EXPECT_EQ(exported->GetAttributeInt("l"), 4);
    EXPECT_EQ(exported->GetAttributeInt("ls"), 3);
    EXPECT_EQ(exported->GetAttributeInt("p"), 2);
  }

  // 14 has bits 1 to 3 set, so step 3 is over and step 4 isn't. With -1 every bit is set, and step
  // 31 reads the sign. Step 32 must count as unfinished and not wrap round to bit 0.
  EXPECT_TRUE(NewHandManager::GetNewHandOver(14, 3));
  EXPECT_FALSE(NewHandManager::GetNewHandOver(14, 4));
  EXPECT_TRUE(NewHandManager::GetNewHandOver(-1, 31));
  EXPECT_FALSE(NewHandManager::GetNewHandOver(-1, 32));
}

}  // namespace
}  // namespace Tessel
