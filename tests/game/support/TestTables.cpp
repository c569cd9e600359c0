/*
 * Packs CSV sheets given in memory and loads the result into the static data manager, so that
 * tests can use their own small tables.
 */
#include "tests/game/support/TestTables.h"

#include <gtest/gtest.h>

#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "packer/tables/Tables.h"

namespace support {

void LoadTables(std::initializer_list<TestSheet> sheets) {
  packer::Tables tables;
  for (const TestSheet& sheet : sheets) tables.AddCsv(sheet.name + "/test.csv", sheet.csv);
  // ADD_FAILURE doesn't end the function, so every problem is reported and loading is still tried.
  for (const packer::TableProblem& problem : tables.Problems()) {
    ADD_FAILURE() << problem.file << ":" << problem.line << ": " << problem.reason;
  }
  EXPECT_TRUE(Tessel::StaticDataManager::loadStaticData(tables.Pack(), Tessel::StaticDataFactory()));
}

}  // namespace support
