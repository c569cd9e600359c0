/*
 * Checks how sheets of CSV become typed rows, and how their faults are reported. Each sheet is
 * added under a path whose folder names its table. Faults do not throw: they gather in Problems,
 * and Describe writes each as file:line: reason for the matchers. References between sheets are
 * looked up in CheckReferences, so it is called after the last AddCsv.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/staticdata/rows/GameText.h"
#include "game/staticdata/rows/Story.h"
#include "packer/tables/Tables.h"

namespace packer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

std::vector<std::string> Describe(const std::vector<TableProblem>& problems) {
  std::vector<std::string> lines;
  lines.reserve(problems.size());
  for (const TableProblem& problem : problems) {
    lines.push_back(fmt::format("{}:{}: {}", problem.file.string(), problem.line, problem.reason));
  }
  return lines;
}

TEST(Tables, ReadsWhatASpreadsheetWrites) {
  Tables tables;
  // The byte order mark, the comment, the blank line and the row of empty cells must all be passed
  // over. Spaces are trimmed around a bare cell but kept within quotes, where a line break becomes
  // a plain \n. A quote inside a bare cell, as in 5" nails, is an ordinary character.
  tables.AddCsv("GameText/a.csv",
                "\xEF\xBB\xBFtext_EN,id,text_CH\r\n"
                "# A comment, with a \" in it\r\n"
                "\r\n"
                "\" Say \"\"hi\"\",\r\nWren \", 7 , 你好\r\n"
                ",,\r\n"
                "5\" nails,3");
  tables.AddCsv("Story/a.csv", "id,trigger,mainplayerChange\n1,2; -5,wren;ash\n");
  ASSERT_THAT(Describe(tables.Problems()), IsEmpty());

  const auto texts = tables.Rows<Tessel::GameText>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->toString(), "id=7,text_CH=你好,text_EN= Say \"hi\",\nWren ,_desc=,_desc2=");
  EXPECT_EQ(texts[1]->toString(), "id=3,text_CH=,text_EN=5\" nails,_desc=,_desc2=");
  EXPECT_EQ(tables.SourceRows(Tessel::GameText::DATA_TYPE)[1].line, 7);

  const auto story = tables.Rows<Tessel::Story>().at(0);
  EXPECT_THAT(story->getTrigger(), ElementsAre(2, -5));
  EXPECT_THAT(story->getMainplayerChange(), ElementsAre("wren", "ash"));
}

TEST(Tables, NamesFileLineAndReasonOfEachFault) {
  // Makes 256 elements, one more than an array may have.
  std::string longArray = "0";
  for (int i = 0; i < 255; ++i) longArray += ";0";

  // Each problem is given from its line number on and may be cut short. Numbers and texts lie just
  // past their limits, such as 256 for a type.
  const struct {
    std::string sheet;
    std::string csv;
    std::string problem;
  } cases[] = {
      {"Items", "id\n1", "1: there is no sheet \"Items\""},
      {"Item", "id,prise\n1,2", "1: unknown column \"prise\"; Item has id,bagType,"},
      {"Item", "id,price,price", "1: column \"price\" appears twice"},
      {"Item", "price\n1", "1: there is no column \"id\""},
      {"Item", "id,price\n,1", "2: the row has no id"},
      {"Item", "id\n10\n11\n10", "4: duplicate id 10, first used at a.csv:2"},
      {"Item", "id,_desc\n1,red, ripe", "2: 3 cells under 2 columns"},
      {"Item", "id,_desc\n1,\"red\n2,ripe", "2: a quote is never closed"},
      {"Item", "id,_desc\n1,\"a \"red\" one\"", "2: text follows a closing quote"},
      {"Item", "id,price\n1,1.5", "2: price: \"1.5\" is not a whole number"},
      {"Item", "id,price\n1,2147483648", "2: price: 2147483648 is out of range"},
      {"Item", "id,giftDropIDs\n1,1;;2", "2: giftDropIDs: \"\" is not a whole number"},
      {"Item", "id,giftDropIDs\n1," + longArray, "2: giftDropIDs: the array has more than 255"},
      {"Item", "id,_desc\n1," + std::string(32768, 'x'), "2: _desc: the text is longer"},
      {"ResourceShop", "id,type\n1,256", "2: type: 256 is out of range"},
      {"Crop", "id,cropHeight\n1,nan", "2: cropHeight: \"nan\" is not a number"},
      {"MapDecorate", "id,isStatic\n1,yes", "2: isStatic: \"yes\" is neither"},
      {"Item", "id,name\n1,5", "2: name: there is no text 5"},
      {"Item", "id,iconPic\n1,5", "2: iconPic: there is no icon 5"},
      {"Scene", "id,bgmMusic\n1,5", "2: bgmMusic: there is no sound 5"},
      {"Drop", "id,iDs\n1,2;50", "2: iDs: there is no item 50"},
      {"Order", "id\n50", "2: id: there is no item 50"},
      {"LevelUp", "id,awards\n1,2;100;50;1", "2: awards: there is no item 50"},
      {"Recipe", "id,product1\n1,1;50;1", "2: product1: there is no item 50"},
      {"Recipe", "id,product1\n1,50;1", "2: product1: expected kind;id;count"},
  };
  for (const auto& [sheet, csv, problem] : cases) {
    Tables tables;
    tables.AddCsv(sheet + "/a.csv", csv);
    tables.CheckReferences();
    // Exactly one problem per case: a fault found while reading must not lead to a second one from
    // the reference check.
    EXPECT_THAT(Describe(tables.Problems()), ElementsAre(StartsWith(sheet + "/a.csv:" + problem)));
  }
}

TEST(Tables, AnItemIsAnythingThatThePlayerCanGain) {
  Tables tables;
  // The 4 has no row in any sheet here and still passes. The others are found in Item, in Market,
  // in Bomb by its itemId instead of its id, and in Buff. Drop is added before them, so the order
  // of sheets must not matter.
  tables.AddCsv("Drop/a.csv", "id,iDs\n1,4;50;60;70;900000");
  tables.AddCsv("Item/a.csv", "id\n50");
  tables.AddCsv("Market/a.csv", "id\n60");
  tables.AddCsv("Bomb/a.csv", "id,itemId\n1,70");
  tables.AddCsv("Buff/a.csv", "id\n900000");
  tables.CheckReferences();
  EXPECT_THAT(Describe(tables.Problems()), IsEmpty());
}

TEST(Tables, ListsWhatItNamesOutsideTheTables) {
  Tables tables;
  tables.AddCsv("MapBuilding/a.csv", "id,baseID\n1,11;12");
  // Only the path part of effectPath names a template, which is sought under effects/ui_map.
  tables.AddCsv("Scene/a.csv", "id,path,effectPath\n1,home,hideicon=1;path=glow");
  // Two frames stand for two sprites, fx/puff_0 and fx/puff_1.
  tables.AddCsv("Effect/a.csv", "id,resPath,resName,frame\n1,fx,puff,2");
  tables.CheckReferences();

  // Accepts one name of each pair, so that the other must be reported by itself.
  const auto exists = [](const AssetReference& asset) { return asset.name == "11" || asset.name == "fx/puff_0"; };
  EXPECT_THAT(Describe(tables.MissingAssets(exists)),
              ElementsAre("MapBuilding/a.csv:2: baseID: there is no map object \"12\"",
                          "Scene/a.csv:2: effectPath: there is no template \"effects/ui_map/glow\"",
                          "Scene/a.csv:2: path: there is no map \"home\"",
                          "Effect/a.csv:2: resName: there is no sprite \"fx/puff_1\""));
}

}  // namespace
}  // namespace packer
