#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

class IStaticDataFactory;

// The rows of one sheet, by id and in file order. A row that could not be read leaves an empty slot in the order.
class StaticDataSheet : public engine::Object {
 public:
  enum class LoadResult {
    Complete,
    Damaged,  // Something was lost, but reading can go on.
    Stopped,  // Nothing that follows can be read: the data ended, or the sheet is unknown and so is its length.
  };

  int SheetId() const { return _sheetId; }
  const std::string& SheetName() const { return _sheetName; }

  // Of several rows with one id, the last.
  engine::Ref<AbstractStaticData> getData(int dataId) const;

  int Count() const { return static_cast<int>(_dataList.size()); }
  engine::Ref<AbstractStaticData> getDataAt(int idx) const;
  std::vector<engine::Ref<AbstractStaticData>> getSheetDatas() const { return _dataList; }

  // Logs whatever goes wrong and keeps what it has read.
  LoadResult loadSheetData(DataReader& indata, const IStaticDataFactory& dataFactory);

  // The two passes that follow once every sheet has been read.
  void loadReferenceData();
  void loadTextBlockData();

 private:
  void ReadHeader(DataReader& indata);
  void ReadColumnDescriptor(DataReader& indata);
  LoadResult ReadRows(DataReader& indata, const IStaticDataFactory& dataFactory);

  std::string _sheetName;
  int _sheetId = 0;
  bool _containsReferenceField = false;
  bool _containsTextBlockField = false;
  std::unordered_map<int, engine::Ref<AbstractStaticData>> _dataMap;
  std::vector<engine::Ref<AbstractStaticData>> _dataList;
};

}  // namespace Tessel
