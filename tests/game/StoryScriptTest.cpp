/*
 * Runs story scripts through reading, cloning, exporting and playing, and compares the results
 * with literal text or instruction types. Rewritten carries one JSON element through two
 * collections, so the default tests cover clone as well as parser and writer. The later tests take
 * OperaScript and StoryInsPack through short sequences in which each call depends on the state
 * left by the one before.
 */
#include <gtest/gtest.h>

#include "game/framework/json/JsonParser.h"
#include "game/story/editing/StoryInsPack.h"
#include "game/story/player/OperaScript.h"
#include "game/story/script/ConversationLine.h"
#include "game/story/script/OperaInsFactory.h"

namespace Tessel {
namespace {

// One element as it is written again, after being read and cloned.
std::string Rewritten(const std::string& element) {
  InstructionCollection script;
  script.loadScript("[" + element + "]");
  InstructionCollection clones;
  clones.addInstruction(script.Item(0)->clone());

  const std::string text = clones.exportScript();
  // The export puts three characters on either side of a lone element, and both sets are cut off
  // here. A change to the export's layout shifts this cut.
  return text.substr(3, text.size() - 6);
}

TEST(StoryScript, KeysTakeTheirDefaultsAndKeepTheirOrder) {
  // A key is kept only if its value has the right type: "ex":1 reads as false, and "tm":"slow"
  // falls back to 300. Types 4.0 and 40 both end as 0, and of two equal keys the last wins.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"t":4,"ex":true,"dt":500})", R"({"t":4,"ex":true,"sd":0,"dt":500})"},
      {R"({"t":4,"ex":1})", R"({"t":4,"ex":false,"sd":0,"dt":0})"},
      {R"({"t":4.0,"sd":1,"sd":2})", R"({"t":0,"ex":false,"sd":2})"},
      {R"({"t":40,"ex":true})", R"({"t":0,"ex":true,"sd":0})"},
      {"7", R"({"t":0,"ex":false,"sd":0})"},
      {R"({"t":3,"tm":"slow"})", R"({"t":3,"ex":false,"sd":0,"cs":6.2000,"tm":300})"},
      {R"({"t":31,"vis":true,"offy":-4})",
       R"({"t":31,"ex":false,"sd":0,"icon":0,"hc":false,"offx":0,"offy":-4,"vis":true,"tid":0})"},
      {R"({"t":23,"nname":"a","sd":90.0,"spd":5})",
       R"({"t":23,"ex":false,"sd":0,"nname":"a","apd":0.0000,"sx":0.0000,"sy":0.0000,"sd":90.0000,"tx":0.0000,)"
       R"("ty":0.0000,"td":0.0000,"rspd":0.0000,"spd":5.0000})"},
  };
  for (const auto& [element, expected] : cases) EXPECT_EQ(Rewritten(element), expected);
}

TEST(StoryScript, EveryNumberMakesItsOwnType) {
  for (int type = 0; type <= static_cast<int>(InstructionType::ShowPicture); ++type) {
    EXPECT_EQ(static_cast<int>(OperaInsFactory::createInstruction(type)->InsType()), type);
  }
}

TEST(StoryScript, OnlyAnArrayHasInstructions) {
  InstructionCollection script;
  // Valid JSON that isn't an array leaves the collection empty, while broken JSON throws.
  script.loadScript(R"({"t":4})");
  EXPECT_EQ(script.Count(), 0);
  EXPECT_THROW(script.loadScript(R"([{"t":)"), JsonSyntaxError);
}

TEST(StoryScript, AnExclusiveInstructionClosesItsBatch) {
  OperaScript script;
  script.Instructions().loadScript(R"([{"t":1},{"t":2,"ex":true},{"t":3}])");
  script.beginPlay();
  // The first two pops take types 1 and 2. As type 2 is exclusive, the third pop finds nothing
  // until playNext opens the next batch.
  for (int i = 0; i < 3; ++i) script.popInstruction();
  EXPECT_FALSE(script.CurrentInstruction());

  script.playNext();
  script.popInstruction();
  EXPECT_EQ(script.CurrentInstruction()->InsType(), InstructionType::CameraZoom);
  EXPECT_TRUE(script.IsOver());
}

TEST(StoryScript, TheActiveSlotMovesUntilItReachesAnEnd) {
  StoryInsPack pack;
  for (const int type : {1, 2}) pack.addInstruction(OperaInsFactory::createInstruction(type));
  pack.Item(0)->setActive();
  pack.Item(1)->setActive();

  // Item 1 was made active last and has nothing below it, so moving down is refused, while moving
  // up still has a place to go.
  EXPECT_FALSE(pack.downActiveSlot());
  EXPECT_TRUE(pack.upActiveSlot());
  EXPECT_EQ(pack.Item(0)->InsType(), InstructionType::CameraFollow);
}

TEST(StoryScript, ABubbleLineNeedsASpeaker) {
  EXPECT_EQ(ConversationLine::Parse("\npip#Hello")->speaker, "pip");
  // With more than two fields the text is the third one, and what follows it is dropped.
  EXPECT_EQ(ConversationLine::Parse("pip#9#Hello#more")->text, "Hello");
  EXPECT_FALSE(ConversationLine::Parse("Hello"));
}

}  // namespace
}  // namespace Tessel
