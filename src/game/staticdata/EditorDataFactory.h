#pragma once

#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"

namespace Tessel::Editor {

// The factory for editing tools, which know the sheets up to Bank only.
class StaticDataFactory final : public IStaticDataFactory {
 public:
  static constexpr int kLastSheet = 34;

  engine::Ref<AbstractStaticData> createStaticData(int datatype) const override {
    if (datatype > kLastSheet) return nullptr;
    return Tessel::StaticDataFactory().createStaticData(datatype);
  }

  template <class Row>
    requires(Row::DATA_TYPE <= kLastSheet)
  static engine::Ref<Row> find(int id) {
    return StaticDataManager::findData<Row>(id);
  }
};

}  // namespace Tessel::Editor
