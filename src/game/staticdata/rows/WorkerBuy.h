/*
 * Holds one sheet row with seven columns after the id. DeclareColumns pairs each column's name
 * with its field, and AbstractStaticData fills the fields in that order, so it must match the
 * file.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A worker for hire. No row is ever made: its sheet id belongs to FunctionOpen.
class WorkerBuy final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 12;
  int DataType() const override { return DATA_TYPE; }

  const std::string& getIcon() const { return _icon; }
  int getDesc() const { return _desc; }
  int getWorkerCnt() const { return _workerCnt; }
  int getDay() const { return _day; }
  int getPriceType() const { return _priceType; }
  int getPrice() const { return _price; }
  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("icon", _icon);
    column("desc", _desc);
    column("workerCnt", _workerCnt);
    column("day", _day);
    column("priceType", _priceType);
    column("price", _price);
    // "desc" and "_desc" are two columns: the first is a number, the second a text kept in _note.
    column("_desc", _note);
  }

  std::string _icon;
  int _desc = 0;
  int _workerCnt = 0;
  int _day = 0;
  int _priceType = 0;
  int _price = 0;
  std::string _note;
};

}  // namespace Tessel
