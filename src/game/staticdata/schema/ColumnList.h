#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel {

struct Column;

// What the values of a column name, so that the packer can check that it exists. Numbers below 1 and empty texts name
// nothing.
enum class Refers {
  Nothing,
  Text,
  Icon,
  Sound,
  MapObject,
  Item,       // A currency, bag item, market building, bomb or buff.
  ItemPairs,  // item, count, item, count ...
  Reward,     // kind, id, count
  Sprite,
  Clip,
  Map,
  Story,
  LoadingPictures,
  BuffPicture,
  MapSwitchEffect,
};

// Collects the columns that a row class declares: one call a column, in file order.
class ColumnList {
 public:
  explicit ColumnList(std::vector<Column>& columns) : _columns(columns) {}

  void operator()(std::string_view name, bool& field);
  void operator()(std::string_view name, std::uint8_t& field);
  void operator()(std::string_view name, float& field);
  void operator()(std::string_view name, int& field, Refers refers = Refers::Nothing);
  void operator()(std::string_view name, std::string& field, Refers refers = Refers::Nothing);
  void operator()(std::string_view name, std::vector<int>& field, Refers refers = Refers::Nothing);
  void operator()(std::string_view name, std::vector<float>& field);
  void operator()(std::string_view name, std::vector<std::string>& field);

 private:
  std::vector<Column>& _columns;
};

}  // namespace Tessel
