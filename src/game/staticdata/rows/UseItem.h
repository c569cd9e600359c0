#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// What a use item turns into when it is gained; the id is the Item's.
class UseItem final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 19;
  int DataType() const override { return DATA_TYPE; }

  int getOutcomeId() const { return _outcomeId; }

  // How many one piece gives.
  int getCnt() const { return _cnt; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("outcomeId", _outcomeId, Refers::Item);
    column("cnt", _cnt);
  }

  int _outcomeId = 0;
  int _cnt = 0;
};

}  // namespace Tessel
