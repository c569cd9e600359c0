/*
 * Decodes small JSON texts into map object records and checks what their lookups answer for
 * repeated, missing and null animations, then checks how stored state and direction numbers are
 * translated.
 */
#include <gtest/gtest.h>

#include "game/framework/json/JsonParser.h"
#include "game/map/model/bridge/MapExtendDataHelper.h"
#include "game/map/model/sprites/MapObjectProperty.h"

namespace Tessel {
namespace {

TEST(MapObjectRecord, TheFirstAnimationOfANameCounts) {
  const auto json = JsonParser(R"({"i":7,"an":[{"n":"idle","t":1.5,"ox":4,"md":1},{"n":"idle","t":2}]})").Decode();
  const auto object = MapObjectProperty::ParseJson(*json);

  // The second "idle" has t 2 and neither ox nor md, so taking the last entry would give 2, no
  // mirror and offset 0 here.
  EXPECT_EQ(object->GetAniDict()->seconds.at("idle"), 1.5f);
  EXPECT_TRUE(object->GetAniState("idle")->isMirror);
  EXPECT_EQ(object->GetAniOffsetX("idle"), 4);
  EXPECT_EQ(object->GetAniOffsetX("walk"), 0);
  EXPECT_FALSE(MapObjectProperty().GetAniDict());
}

TEST(MapObjectRecord, ANullInTheAnimationListIsNoState) {
  const auto json = JsonParser(R"({"i":7,"an":[null,{"n":"idle","t":1.5},null]})").Decode();
  const auto object = MapObjectProperty::ParseJson(*json);

  ASSERT_EQ(object->aniData.size(), 1u);
  EXPECT_EQ(object->aniData[0]->name, "idle");
  EXPECT_EQ(object->GetAniDict()->seconds.size(), 1u);
  // A null kept as a blank state would have an empty name and be found by this lookup.
  EXPECT_FALSE(object->GetAniState(""));
}

TEST(MapObjectRecord, StoredStateAndDirectionNumbersKeepTheirMeaning) {
  MapExtendDataHelper game;
  const std::pair<int, const char*> states[] = {
      {-1, ""}, {0, ""}, {1, "b_work"}, {10, "walk_r"}, {24, "partner_interactive"}, {28, "random_r"}, {29, ""}};
  for (const auto& [number, name] : states) EXPECT_EQ(game.BStateInt2String(number), name);

  // Directions 0 and 9, just outside the range 1 to 8, both fall back to 180.
  const std::pair<int, float> angles[] = {{0, 180}, {3, 90}, {8, 0}, {9, 180}};
  for (const auto& [direction, angle] : angles) EXPECT_EQ(game.GetDir2Angle(direction), angle);
}

}  // namespace
}  // namespace Tessel
