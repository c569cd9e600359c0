#pragma once

#include <initializer_list>
#include <string>

namespace support {

struct TestSheet {
  std::string name;
  std::string csv;
};

// Replaces the game's static data by these sheets; all others are empty. Their references are not checked.
//
//   support::LoadTables({{"Item", "id,price\n50,12"}});
void LoadTables(std::initializer_list<TestSheet> sheets);

}  // namespace support
