#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// An item that an order may ask for, in which level band, and what one piece is worth; the id is the item's. The
// board's orders and the ship's have a sheet each, with these columns.
class OrderItemRow : public AbstractStaticData {
 public:
  int getMinLevel() const { return _minLevel; }

  // Inclusive.
  int getMaxLevel() const { return _maxLevel; }

  // Gold for one piece, which also turns an order's value into a count.
  int getPrice() const { return _price; }

  // Experience for one piece.
  int getExp() const { return _exp; }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) final {
    column("minLevel", _minLevel);
    column("maxLevel", _maxLevel);
    column("price", _price);
    column("exp", _exp);
    column("_desc", _note);
  }

  int _minLevel = 0;
  int _maxLevel = 0;
  int _price = 0;
  int _exp = 0;
  std::string _note;
};

}  // namespace Tessel
