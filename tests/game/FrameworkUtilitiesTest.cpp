/*
 * Checks the small helpers for text, files, bytes, colours, curves and logs, mostly as tables of
 * input and expected output. The helpers are called directly and share no fixture. The exceptions
 * to plain calls are the language function, which is global and must be put back, and the log
 * tests, which listen to what Debug reports.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/framework/io/ByteUtils.h"
#include "game/framework/io/IOUtils.h"
#include "game/framework/log/Debug.h"
#include "game/framework/log/LogSystem.h"
#include "game/framework/text/KeyValueString.h"
#include "game/framework/util/BezierUtils.h"
#include "game/framework/util/ComUtils.h"
#include "game/framework/util/GameUtil.h"
#include "game/framework/util/MathUtils.h"
#include "game/framework/util/StrEncrypt.h"
#include "game/staticdata/Localization.h"
#include "tests/support/common/LogRecorder.h"
#include "tests/support/common/TestFolders.h"

namespace Tessel {
namespace {

using namespace std::string_literals;
using Ints = std::vector<int>;
using TextCases = std::vector<std::pair<std::string, std::string>>;

TEST(ComUtils, WordsDurations) {
  const std::map<int, std::string> texts = {{1273, "{0}d {1}h"}, {1274, "{0}h {1}m"}, {1275, "{0}m {1}s"},
                                            {1276, "{0}s"},      {1113, "{0}h"},      {1114, "{0}m"},
                                            {1115, "{0}s"}};
  // The map is captured by copy, since the function is stored globally. An id outside the map
  // throws, so a helper asking for an unexpected text fails the test.
  Localization::InitLanguageFunc([texts](std::string_view, int id) { return texts.at(id); });

  // SecondsToString shows two units at most: 90061 s is 1 day, 1 hour and 61 s, and the rest is
  // dropped. StampToString leaves out zero units and whole days, so 25 hours read "1h", while
  // StampToStringFormat lets hours grow to 100.
  const TextCases cases = {
      {ComUtils::SecondsToString(90061), "1d 1h"},
      {ComUtils::SecondsToString(3720), "1h 2m"},
      {ComUtils::SecondsToString(62), "1m 2s"},
      {ComUtils::SecondsToString(-5), "-5s"},
      {ComUtils::StampToString(3665, true), "1h 1m 5s"},
      {ComUtils::StampToString(3605, true), "1h5s"},
      {ComUtils::StampToString(25 * 3600, true), "1h"},
      {ComUtils::StampToStringFormat(125, true, true), "2:05"},
      {ComUtils::StampToStringFormat(3725, true, false), "01:02:05"},
      {ComUtils::StampToStringFormat(35999, false, true), "9:59:59"},
      {ComUtils::StampToStringFormat(360000, false, true), "100:00:00"},
      {ComUtils::StampToStringConvert(59), "00:59"},
      {ComUtils::StampToStringConvert(3661), "01:01:01"},
      {ComUtils::StampToStringConvert(0), "00:00:00"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // Restores the real lookup, or later tests in this process would read these texts.
  Localization::InitLanguageFunc(Localization::LanguageFunc);
}

TEST(ComUtils, AbbreviatesAmounts) {
  // Large values are cut, not rounded: 2,500,000 becomes 2M. In the grouped forms a leading group
  // of three digits keeps a space before it, as in " 150K", while the shorter "99 999" has none.
  const TextCases cases = {
      {ComUtils::niceValue(-3, true), "0"},
      {ComUtils::niceValue(1'000'000, false), "1000000"},
      {ComUtils::niceValue(1'000'000, true), "1M"},
      {ComUtils::niceValue(2'000'000'000, false), "2G"},
      {ComUtils::niceValue_Diamond(99'999, false), "99 999"},
      {ComUtils::niceValue_Diamond(150'000, false), " 150K"},
      {ComUtils::niceValue_Diamond(2'500'000, false), "2M"},
      {ComUtils::niceValue_Gold(123'456), " 123 456"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(ComUtils, SpreadsDropsOverDurability) {
  const std::tuple<int, int, Ints> cases[] = {
      {5, 3, {0, 1, 0, 1, 1}}, {4, 3, {1, 1, 1, 0}}, {10, 4, {0, 1, 0, 1, 0, 1, 0, 1, 0, 0}},
      {3, 7, {2, 2, 3}},       {4, 8, {2, 2, 2, 2}}, {0, 5, {0}},
      {3, -2, {0, 0, 0}},
  };
  // An array has one entry per durability point and adds up to the drops: 7 over 3 points is 2, 2
  // and the remaining 3. No durability gives a single 0, and negative drops give zeros.
  for (const auto& [points, drops, spread] : cases) EXPECT_EQ(ComUtils::GetDropArr(points, drops), spread);
  // A hit of 3 with 1 point left takes only that last point, which carries 1 in the spread {0, 1,
  // 0, 1, 1}.
  EXPECT_EQ(ComUtils::CaculateDropRealCnt(3, 1, 5, 3), 1);

  for (int points = 1; points <= 20; ++points) {
    for (int drops = 0; drops <= 45; ++drops) {
      int earned = 0;
      // The last hit may exceed what is left. The sum must still equal the drops, so none are lost
      // or paid twice.
      for (int left = points; left > 0; left -= 3) earned += ComUtils::CaculateDropRealCnt(3, left, points, drops);
      ASSERT_EQ(earned, drops) << points;
    }
  }
}

TEST(ComUtils, PicksDistinctElements) {
  support::LogRecorder log;
  const Ints list = {5, 4, 3, 2, 1};
  EXPECT_EQ(ComUtils::RandomByListAndCnt(list, 5), list);
  EXPECT_FALSE(ComUtils::RandomByListAndCnt(list, 6));
  EXPECT_EQ(log.Take("目标个数大于列表长度"), 1);

  for (int round = 0; round < 50; ++round) {
    const Ints picks = *ComUtils::RandomByListAndCnt(list, 3);
    // Fewer than three picks are allowed, but never a repeated one. The list has no duplicates, so
    // counting distinct values is enough.
    EXPECT_LE(picks.size(), 3u);
    EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), picks.size());
  }
}

TEST(KeyValueString, ReadsLooselyAndWritesInOrder) {
  KeyValueString pairs;
  // Empty parts and words without an equals sign are skipped, and a second equals sign ends the
  // value. The later a=x replaces the value but keeps the first position; as x is no number,
  // GetIntValue falls back to -1.
  pairs.LoadString("a=1;;word;b= 7=9;on=TRUE;a=x;");
  EXPECT_EQ(pairs.GetIntValue("a", -1), -1);
  EXPECT_EQ(pairs.GetIntValue("b"), 7);
  EXPECT_TRUE(pairs.GetBoolValue("on"));

  pairs.SetValue("n", -4);
  EXPECT_EQ(pairs.ToString(), "a=x;b= 7;on=TRUE;n=-4");
}

TEST(LogSystem, KeepsTheLastTenErrorsNewestFirst) {
  support::LogRecorder log;
  log.Allow("fault");
  LogSystem ring;
  ring.Init();
  for (int i = 1; i <= 12; ++i) Debug::LogError("fault", nullptr, i);
  Debug::LogWarning("harmless");
  ring.Exit();
  Debug::LogError("late fault");

  const std::vector<std::string> lines = Split(ring.ExportLogText("tip"), '\n');
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[0], "tip\r");
  EXPECT_TRUE(lines[1].starts_with("[Error ") && lines[1].ends_with("]:>>>>fault,12,\r")) << lines[1];
  EXPECT_TRUE(lines[28].ends_with("fault,3,\r")) << lines[28];
}

TEST(IOUtils, ReadsEveryUnicodeEncodingAsUtf8) {
  const support::TemporaryFolder folder;
  const std::string path = folder.Path() + "/text";
  EXPECT_EQ(IOUtils::GetStringFromFile(path), "");
  EXPECT_FALSE(IOUtils::removeFile(path));

  // The same character in UTF-8, UTF-16 and UTF-32, with byte order marks. The s suffix keeps the
  // zero bytes, at which a plain C string would end.
  for (const std::string& bytes : {"\uFEFF\U0001F33F"s, "\xFF\xFE\x3C\xD8\x3F\xDF"s, "\0\0\xFE\xFF\0\x01\xF3\x3F"s}) {
    IOUtils::SaveByteToFile(path, bytes);
    EXPECT_EQ(IOUtils::GetStringFromFile(path), "\U0001F33F");
  }
  EXPECT_THROW(IOUtils::SaveStringToFile(path + "/below-a-file", "x"), std::runtime_error);
}

TEST(ByteUtils, StaysInsideTheBuffer) {
  std::vector<uint8_t> bytes(3);
  // Returns the offset after the value, and stores the low byte first: -2 is 0xFFFE, so FE
  // precedes FF.
  EXPECT_EQ(ByteUtils::writeInteger<int16_t>(bytes, 1, -2), 3u);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0xFE, 0xFF}));

  size_t cursor = 1;
  EXPECT_EQ(ByteUtils::readInteger<int16_t>(bytes, cursor), -2);
  // The first read moved the cursor to 3, the end of the buffer.
  EXPECT_THROW(ByteUtils::readInteger<int16_t>(bytes, cursor), std::out_of_range);
}

TEST(GameUtil, ConvertsColours) {
  // Unreadable digits make their channel 0, while a wrong length gives the fallback colour.
  EXPECT_EQ(GameUtil::HexToColorRGB("#GG80ff", Color::Red()), Color::FromBytes(0, 128, 255));
  EXPECT_EQ(GameUtil::HexToColorRGB("#FF800", Color::Red()), Color::Red());
  EXPECT_EQ(GameUtil::ColorToHexRGB({1, 0.5f, 0, 1}), "#FF8000");
}

TEST(MathUtils, WrapsStepsAndCurves) {
  EXPECT_EQ(MathUtils::RegularAngle(720), 0);
  EXPECT_EQ(MathUtils::RegularAngle(-30), 330);

  float value = 0.5f;
  EXPECT_FALSE(MathUtils::LerpDelta(value, 1, -0.3f));
  // The step's sign is ignored: 0.5 goes to 0.8, then stops at 1 instead of passing it. True
  // reports the arrival.
  EXPECT_TRUE(MathUtils::LerpDelta(value, 1, -0.3f));
  EXPECT_EQ(value, 1);

  // The start point is left out. Halfway, the curve is at 0.25 * 0 + 0.5 * 2 + 0.25 * 4 = 2 in x
  // and 0.5 * 4 = 2 in y.
  EXPECT_EQ(BezierUtils::GetBeizerList({0, 0, 0}, {2, 4, 0}, {4, 0, 0}, 2), (std::vector<Vec3>{{2, 2, 0}, {4, 0, 0}}));
}

TEST(StrEncrypt, ReversesOnlyWellFormedText) {
  const StrEncrypt scrambler("abc");
  EXPECT_EQ(scrambler.Encrypt("bc!"), "000040");

  std::string plain;
  EXPECT_TRUE(scrambler.Decrypt(scrambler.Encrypt("a longer 文字"), plain));
  EXPECT_EQ(plain, "a longer 文字");
  EXPECT_FALSE(scrambler.Decrypt("0g", plain));
  // A failed Decrypt also empties the output, so the earlier text does not linger.
  EXPECT_EQ(plain, "");
}

}  // namespace
}  // namespace Tessel
