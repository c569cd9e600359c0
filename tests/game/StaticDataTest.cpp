/*
 * Loads static data files, spelled out byte by byte or packed from CSV text, and checks the rows,
 * the failures and the options and texts read from them. The small helpers build the format in
 * file order: a file header, then a header and rows for each sheet. StaticDataManager keeps its
 * sheets between loads, so the fixture clears it first. The log recorder lets a test count the
 * errors that a load reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Prelude.h"
#include "game/staticdata/EditorDataFactory.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/StaticDataSheet.h"
#include "game/staticdata/schema/AllRows.h"
#include "game/staticdata/schema/Column.h"
#include "game/staticdata/schema/SheetCatalog.h"
#include "packer/tables/Tables.h"
#include "tests/game/support/TestTables.h"
#include "tests/support/common/LogRecorder.h"
#include "tests/support/common/TestFolders.h"

namespace Tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The file is spelled out by hand here, so that the reader is held to the format and not just to the packer.
std::string Short(int value) {
  // The low byte comes first, and a negative value keeps its bits, so -1 becomes two bytes of
  // 0xFF.
  return {static_cast<char>(value), static_cast<char>(value >> 8)};
}
std::string Int(int value) {
  // The low half comes first: 70000 is 0x11170 and becomes 70 11 01 00.
  return Short(value) + Short(value >> 16);
}
std::string Text(const std::string& text) {
  // The length counts bytes and not characters, so one Chinese character in UTF-8 counts as 3.
  return Short(static_cast<int>(text.size())) + text;
}
std::string FileHeader(int sheets) {
  // The 8 bytes for each sheet are filler. Loading succeeds with them, so the reader cannot depend
  // on what they hold.
  return Short(sheets) + std::string(8 * sheets, '\x55');
}

std::string SheetHeader(int id, int rows, int referenceFlag = 0, char kind = 0) {
  // One column is described whatever the sheet really has. Rows with more fields still load,
  // because their layout comes from the row class and not from this description.
  const std::string descriptor = Text("id") + Short(referenceFlag) + Text("int") + kind + '\x55';
  return Text("name") + Short(id) + Text("remark") + Short(rows) + Short(1) + descriptor;
}

std::string IconRow(int id, const std::string& path) {
  return Int(id) + Text(path) + Int(0);
}

class StaticData : public testing::Test {
 protected:
  StaticData() { StaticDataManager::Clear(); }

  static bool Load(const std::string& bytes) { return StaticDataManager::loadStaticData(bytes, StaticDataFactory()); }

  support::LogRecorder log;
};

TEST_F(StaticData, ReadsEachEncoding) {
  // The bits of 1.5 as a 32-bit float.
  const std::string oneAndAHalf = Int(0x3FC00000);
  // The count is one byte. 200 is above 127, so reading it as a signed value would make it
  // negative.
  std::string manyNumbers = "\xC8";
  for (int i = 0; i < 200; ++i) manyNumbers += Int(-i);

  ASSERT_TRUE(
      Load(FileHeader(3) +                                                                                           //
           SheetHeader(Story::DATA_TYPE, 1) + Int(70000) + Text("") + manyNumbers + '\2' + Text("鹿") + Text("b") +  //
           SheetHeader(SysOption::DATA_TYPE, 1) + Int(1) + Text("") + Int(0) + oneAndAHalf + Text("") + Text("") +   //
           SheetHeader(MapDecorate::DATA_TYPE, 1) + Int(1) + std::string(12, 0) + '\2' + std::string(21, 0)));

  const Ref<Story> story = StaticDataFactory::findStory(70000);
  EXPECT_EQ(story->getTriggerCount(), 200);
  EXPECT_EQ(story->getTrigger(199), -199);
  // An index outside the list gives 0, or an empty text in the case below, instead of failing.
  EXPECT_EQ(story->getTrigger(200), 0);
  EXPECT_EQ(story->getTrigger(-1), 0);
  EXPECT_THAT(story->getMainplayerChange(), ElementsAre("鹿", "b"));
  EXPECT_EQ(story->getMainplayerChange(2), "");
  EXPECT_EQ(StaticDataFactory::findSysOption(1)->getFloatValue(), 1.5f);
  // The byte stored for this flag is 2, so a value other than 1 also counts as true.
  EXPECT_TRUE(StaticDataFactory::findMapDecorate(1)->getIsStatic());
  EXPECT_FALSE(StaticDataFactory::findItem(1));
}

TEST_F(StaticData, LaterRowsAndSheetsWinAndOtherSheetsStay) {
  ASSERT_TRUE(Load(FileHeader(2) + SheetHeader(Icon::DATA_TYPE, 1) + IconRow(9, "old") +
                   SheetHeader(UseItem::DATA_TYPE, 1) + Int(1) + Int(2) + Int(3)));
  ASSERT_TRUE(Load(FileHeader(1) + SheetHeader(Icon::DATA_TYPE, 2) + IconRow(1, "first") + IconRow(1, "second")));

  // The second file replaces the whole icon sheet, so an id that it lacks is gone.
  EXPECT_FALSE(StaticDataFactory::findIcon(9));
  EXPECT_EQ(StaticDataFactory::findIcon(1)->getPath(), "second");
  // Both rows with id 1 stay in the list in file order, while the lookup by id finds the later
  // one.
  EXPECT_EQ(StaticDataManager::getSheetDatas<Icon>().at(0)->getPath(), "first");
  EXPECT_EQ(StaticDataFactory::findUseItem(1)->getCnt(), 3);
}

TEST_F(StaticData, ADamagedRowLeavesAnEmptySlot) {
  // The first row stops at its bad length and the second begins right after it, so reading can go
  // on from there.
  EXPECT_FALSE(Load(FileHeader(1) + SheetHeader(Icon::DATA_TYPE, 2, 1, 7) + Int(1) + Short(-1) + IconRow(2, "a")));
  EXPECT_EQ(log.Take("negative length"), 1);

  // The untyped list keeps a null in place of the damaged row, and the typed list leaves it out.
  EXPECT_THAT(StaticDataManager::getSheetDatas(Icon::DATA_TYPE), ElementsAre(nullptr, StaticDataFactory::findIcon(2)));
  EXPECT_EQ(StaticDataManager::getSheetDatas<Icon>().size(), 1u);
}

TEST_F(StaticData, AnUnknownSheetEndsTheLoad) {
  // The rows of sheet 51 have no known layout, so their end cannot be found and the valid sheet
  // behind them is not reached. The icons read before it stay.
  EXPECT_FALSE(Load(FileHeader(3) + SheetHeader(Icon::DATA_TYPE, 1) + IconRow(1, "a") + SheetHeader(51, 2) +
                    SheetHeader(UseItem::DATA_TYPE, 0)));
  EXPECT_EQ(log.Take(""), 1);
  EXPECT_TRUE(StaticDataFactory::findIcon(1));
  EXPECT_FALSE(StaticDataManager::getSheet(UseItem::DATA_TYPE));
}

TEST_F(StaticData, AFileCutAnywhereFailsWithOneError) {
  const std::string file = FileHeader(2) + SheetHeader(Icon::DATA_TYPE, 2) + IconRow(1, "a") + IconRow(2, "b") +
                           SheetHeader(Story::DATA_TYPE, 1) + Int(1) + Text("") + '\0' + '\1' + Text("last");
  // The whole file has to load first, or the failures below would prove nothing about the cuts.
  ASSERT_TRUE(Load(file));
  // Tries each shorter length from 0 up. The file ends in a text, so losing just its last byte
  // must also be noticed.
  for (std::size_t length = 0; length < file.size(); ++length) {
    EXPECT_FALSE(Load(file.substr(0, length))) << length;
    EXPECT_EQ(log.Take(""), 1) << length;
  }
}

TEST_F(StaticData, MarkedSheetsGetTheirPassesOnceAllAreRead) {
  // Static because the local Row class cannot use an ordinary local variable of the test.
  static std::vector<std::string> calls;
  struct Row : AbstractStaticData {
    int DataType() const override { return 0; }
    void DeclareColumns(ColumnList&) override {}
    void initReference() override { calls.push_back(Format("reference {0}", getId())); }
    void initTextBlock() override { calls.push_back(Format("text {0}", getId())); }
  };
  struct Factory : IStaticDataFactory {
    Ref<AbstractStaticData> createStaticData(int) const override { return MakeRef<Row>(); }
  };

  // Row 10 is marked for the text pass, row 20 for the reference pass and row 30 for neither.
  // References come first although the text sheet is read first, and row 10 gets its pass even
  // though a second sheet with the same id follows.
  const std::string file = FileHeader(3) + SheetHeader(1, 1, 0, 7) + Int(10) + SheetHeader(1, 1, 2, 0) + Int(20) +
                           SheetHeader(2, 1) + Int(30);
  ASSERT_TRUE(StaticDataManager::loadStaticData(file, Factory()));
  EXPECT_THAT(calls, ElementsAre("reference 20", "text 10"));
}

TEST_F(StaticData, EveryColumnOfEverySheetSurvivesPacking) {
  packer::Tables tables;
  for (const SheetType& type : SheetTypes()) {
    const Ref<AbstractStaticData> blank = type.makeRow();
    std::vector<std::string> names;
    std::vector<std::string> cells;
    for (const Column& column : blank->Columns()) {
      // Numbering the cells by position makes swapped columns show up. The first column gets 1,
      // the id looked up after loading.
      const std::string number = column.TypeName() == "bool" ? "1" : std::to_string(cells.size() + 1);
      names.emplace_back(column.name);
      // Lists get a second element, so a reader that stopped after one would be caught.
      cells.push_back(column.TypeName().ends_with("[]") ? number + ";99" : number);
    }
    tables.AddCsv(std::string(type.name) + "/all.csv", Join(names, ",") + "\n" + Join(cells, ","));
  }
  ASSERT_THAT(tables.Problems(), IsEmpty());
  ASSERT_TRUE(Load(tables.Pack()));

  for (int sheetId = 1; sheetId <= 50; ++sheetId) {
    const std::vector<Column> written = tables.SourceRows(sheetId).at(0).row->Columns();
    const std::vector<Column> read = StaticDataManager::findData(sheetId, 1)->Columns();
    for (std::size_t i = 0; i < written.size(); ++i) {
      // The fields are pointers into two different rows, so the values behind them are compared.
      // std::get throws if the column types differ.
      std::visit([&](auto* field) { EXPECT_EQ(*field, *std::get<decltype(field)>(read[i].field)) << read[i].name; },
                 written[i].field);
    }
  }
}

TEST_F(StaticData, TheGamesOwnTablesLoad) {
  const packer::Tables tables = packer::Tables::Load(support::SourceFolder() + "/content/tables");
  for (const packer::TableProblem& problem : tables.Problems()) {
    // Reports each problem with its place instead of stopping at the first.
    ADD_FAILURE() << problem.file << ":" << problem.line << ": " << problem.reason;
  }
  ASSERT_TRUE(Load(tables.Pack()));
  EXPECT_GT(Options::GetIntOption(OptionId::OP_INIT_PHY_NUM), 0);
}

TEST_F(StaticData, TheEditorsFactoryEndsAtTheBank) {
  EXPECT_TRUE(Editor::StaticDataFactory().createStaticData(Bank::DATA_TYPE));
  EXPECT_FALSE(Editor::StaticDataFactory().createStaticData(Talk::DATA_TYPE));
}

TEST_F(StaticData, AnOptionsDefaultCountsOnlyWithoutARow) {
  EXPECT_EQ(Options::GetIntOption(1, 7), 7);
  support::LoadTables({{"SysOption", "id,intValue,floatValue,strValue\n1,0,0,\n2,50,2.5,a;b"}});

  // The row exists, so its 0 counts and the default of 7 does not. The empty text below works the
  // same way.
  EXPECT_EQ(Options::GetIntOption(1, 7), 0);
  EXPECT_EQ(Options::GetStrOption(1, "default"), "");
  EXPECT_EQ(Options::GetIntOption(2), 50);
  EXPECT_EQ(Options::GetFloatOption(2), 2.5f);
  EXPECT_EQ(Options::GetStrOption(2), "a;b");
  EXPECT_EQ(Options::GetFloatOption(3, 0.5f), 0.5f);
}

TEST_F(StaticData, TextKeysResolve) {
  // The second text is quoted because it contains a comma, and its line break is stored as a
  // backslash and an n.
  support::LoadTables({{"GameText", "id,text_EN,text_CH\n1,Hello,你好\n2,\"{1} x{0,3:d2}\\n{{ok}}\"\n3,{0} of {1}"}});
  Localization::InitLanguageFunc(nullptr);
  // Without a language function the key comes back unchanged.
  EXPECT_EQ(Localization::Get("1"), "1");
  Localization::InitLanguageFunc(Localization::LanguageFunc);

  EXPECT_EQ(Localization::Get(" +1 "), "Hello");
  // The 5 is padded with blanks to width 3, the stored \n becomes a line break, and doubled braces
  // become single ones.
  EXPECT_EQ(Localization::Get(2, 5, "Wood"), "Wood x  5\n{ok}");
  // Without arguments the placeholders stay as they are.
  EXPECT_EQ(Localization::Get(3), "{0} of {1}");
  // This key is not a number, so it is returned untouched, with neither the escape nor the
  // placeholder replaced.
  EXPECT_EQ(Localization::Get("a\\n{0}", "b"), "a\\n{0}");
  // This is 2 to the power of 32 plus 1. Cut to 32 bits it would become 1 and wrongly give
  // "Hello".
  EXPECT_EQ(Localization::Get("4294967297"), "4294967297");
  EXPECT_EQ(Localization::Get(99999), "id:99999NOT_EXIST");

  // The text needs two arguments and gets one, so it comes back unformatted and one error is
  // logged.
  EXPECT_EQ(Localization::Get(3, "one"), "{0} of {1}");
  EXPECT_EQ(log.Take("text 3"), 1);

  Localization::SetLanguage("CH");
  EXPECT_EQ(Localization::Get(1), "你好");
  Localization::SetLanguage("FR");
  EXPECT_EQ(Localization::Get(1), "lan:FRNOT_EXIST");
  // The language is global, so it is set back for the tests that run later.
  Localization::SetLanguage("EN");
}

}  // namespace
}  // namespace Tessel
