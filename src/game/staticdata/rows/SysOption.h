#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A tuning value, read through Options. Every row has all three values; the accessor decides which one counts.
class SysOption final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 1;
  int DataType() const override { return DATA_TYPE; }

  // The OptionId constant, for whoever edits the table.
  const std::string& getName() const { return _name; }

  int getIntValue() const { return _intValue; }
  float getFloatValue() const { return _floatValue; }

  // Lists are separated by ";" and split by whoever reads them.
  const std::string& getStrValue() const { return _strValue; }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("name", _name);
    column("intValue", _intValue);
    column("floatValue", _floatValue);
    column("strValue", _strValue);
    column("_desc", _note);
  }

  std::string _name;
  int _intValue = 0;
  float _floatValue = 0;
  std::string _strValue;
  std::string _note;
};

}  // namespace Tessel
