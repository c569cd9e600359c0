#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/staticdata/schema/ColumnList.h"

namespace Tessel {

class DataReader;

// A row of a sheet. A row class declares its columns once, in DeclareColumns, and both the game's reader and the packer
// work from that. Rows never change after loading. An element getter answers 0 or the empty text outside its array.
class AbstractStaticData : public engine::Object {
 public:
  int getId() const { return _id; }

  // The id of the row's sheet.
  virtual int DataType() const = 0;

  // Reads the row's cells. Throws DataError.
  void initialize(DataReader& reader);

  // Called once every sheet is in memory, if the file marks the sheet as having references or text blocks.
  virtual void initReference() {}
  virtual void initTextBlock() {}

  // "id=1,name=value ...", with the type in place of an array's elements.
  std::string toString();

  // In file order, "id" first.
  std::vector<Column> Columns();

 protected:
  template <class T>
  static int CountOf(const std::vector<T>& array) {
    return static_cast<int>(array.size());
  }

  template <class T>
  static T ElementOf(const std::vector<T>& array, int idx) {
    return idx >= 0 && idx < CountOf(array) ? array[static_cast<std::size_t>(idx)] : T{};
  }

 private:
  // The columns after the id.
  virtual void DeclareColumns(ColumnList& column) = 0;

  int _id = 0;
};

}  // namespace Tessel
