#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

class IStaticDataFactory;
class StaticDataSheet;

// Every loaded sheet by its id. Complete from GameEvents::EVENT_AFTER_STATICDATA_LOAD on.
class StaticDataManager {
 public:
  // Adds the sheets of a static-data file, replacing those with the same ids. False, with the cause logged, when the
  // file is damaged; what could be read is kept.
  [[nodiscard]] static bool loadStaticData(std::string_view bytes, const IStaticDataFactory& dataFactory);
  [[nodiscard]] static bool loadStaticDataFile(const std::string& datafile, const IStaticDataFactory& dataFactory);

  static engine::Ref<StaticDataSheet> getSheet(int datatype);

  // The sheet with that id, or a new empty one registered under it.
  static engine::Ref<StaticDataSheet> appendSheet(int sheetId);

  static engine::Ref<AbstractStaticData> findData(int sheetId, int dataId);

  template <class Row>
  static engine::Ref<Row> findData(int dataId) {
    return static_cast<Row*>(findData(Row::DATA_TYPE, dataId).Get());
  }

  // A sheet's slots in file order, empty ones included; none when the sheet is missing.
  static std::vector<engine::Ref<AbstractStaticData>> getSheetDatas(int datatype);

  // The same as rows of their class, without the empty slots.
  template <class Row>
  static std::vector<engine::Ref<Row>> getSheetDatas() {
    std::vector<engine::Ref<Row>> rows;
    for (const engine::Ref<AbstractStaticData>& row : getSheetDatas(Row::DATA_TYPE)) {
      if (row) rows.emplace_back(static_cast<Row*>(row.Get()));
    }
    return rows;
  }

  // Forgets every sheet, so that tests start alike.
  static void Clear();
};

}  // namespace Tessel
