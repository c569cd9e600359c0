#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// An asset entry. The sheet is part of the file, but the game looks nothing up in it.
class AssetBase final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 5;
  int DataType() const override { return DATA_TYPE; }

  int getGroup() const { return _group; }
  const std::string& getRes_path() const { return _res_path; }
  int getSize_x() const { return _size_x; }
  int getSize_y() const { return _size_y; }
  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("group", _group);
    column("res_path", _res_path);
    column("size_x", _size_x);
    column("size_y", _size_y);
    column("_desc", _note);
  }

  int _group = 0;
  std::string _res_path;
  int _size_x = 0;
  int _size_y = 0;
  std::string _note;
};

}  // namespace Tessel
