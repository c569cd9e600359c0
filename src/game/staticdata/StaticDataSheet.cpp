/*
 * Reads one sheet, header first and then row by row, into a list in file order and a map by id
 * that share the same row objects. The reader has no markers to search for, so each field must be
 * consumed in order, even those that are not kept. Errors are caught at two levels: one bad row
 * costs only its slot, while a failure in the header or the end of the data ends the sheet. The
 * reference and text-block passes run later and are skipped when no column calls for them.
 */
#include "game/staticdata/StaticDataSheet.h"

#include <fmt/core.h>

#include "game/Prelude.h"
#include "game/framework/log/Debug.h"
#include "game/staticdata/IStaticDataFactory.h"
#include "game/staticdata/schema/DataUtil.h"

namespace Tessel {
namespace {

constexpr std::uint8_t kTextBlockKind = 7;

}  // namespace

Ref<AbstractStaticData> StaticDataSheet::getData(int dataId) const {
  const auto found = _dataMap.find(dataId);
  if (found == _dataMap.end()) return nullptr;
  return found->second;
}

Ref<AbstractStaticData> StaticDataSheet::getDataAt(int idx) const {
  if (idx < 0 || idx >= Count()) return nullptr;
  return _dataList[static_cast<std::size_t>(idx)];
}

StaticDataSheet::LoadResult StaticDataSheet::loadSheetData(DataReader& indata, const IStaticDataFactory& dataFactory) {
  try {
    ReadHeader(indata);
    const LoadResult result = ReadRows(indata, dataFactory);

    // A text that is cut short reads without complaint, and it may have been the last cell of the file.
    if (indata.RanOut()) throw DataError("the static data ends inside a text");
    return result;
  } catch (const DataError& error) {
    Debug::LogException(error);
    return indata.RanOut() ? LoadResult::Stopped : LoadResult::Damaged;
  }
}

void StaticDataSheet::ReadHeader(DataReader& indata) {
  _sheetName = DataUtil::readString(indata);
  _sheetId = DataUtil::readShort(indata);
  // Read only to move past it.
  DataUtil::readString(indata);
  const int rowCount = DataUtil::readShort(indata);
  const int columnCount = DataUtil::readShort(indata);
  for (int i = 0; i < columnCount; ++i) ReadColumnDescriptor(indata);

  if (rowCount < 0) throw DataError(fmt::format("sheet {} has a negative row count", _sheetId));
  // The slots exist before any row is read, so a row that fails simply stays empty and later ones
  // keep their positions.
  _dataList.resize(static_cast<std::size_t>(rowCount));
}

// Name, reference flag, type name, kind and a spare byte. The row class alone decides how cells are read.
void StaticDataSheet::ReadColumnDescriptor(DataReader& indata) {
  DataUtil::readString(indata);
  if (DataUtil::readShort(indata) >= 1) _containsReferenceField = true;
  DataUtil::readString(indata);
  if (DataUtil::readByte(indata) == kTextBlockKind) _containsTextBlockField = true;
  DataUtil::readByte(indata);
}

StaticDataSheet::LoadResult StaticDataSheet::ReadRows(DataReader& indata, const IStaticDataFactory& dataFactory) {
  LoadResult result = LoadResult::Complete;
  for (Ref<AbstractStaticData>& slot : _dataList) {
    // An unknown sheet is noticed only here, so one with no rows still counts as Complete; nothing
    // of it is left to skip.
    const Ref<AbstractStaticData> row = dataFactory.createStaticData(_sheetId);
    if (!row) {
      Debug::LogError(fmt::format("the static data has an unknown sheet {}", _sheetId));
      // This frees the slots being looped over, so the return must follow at once. Count() is then
      // 0, not the row count from the header.
      _dataList = {};
      return LoadResult::Stopped;
    }

    try {
      row->initialize(indata);
      // Reached only if initialize did not throw, so a half-read row enters neither the list nor
      // the map.
      slot = row;
      _dataMap[row->getId()] = row;
    } catch (const DataError& error) {
      // With the data used up, no later row can be read either; loadSheetData catches this and
      // reports Stopped.
      if (indata.RanOut()) throw;
      Debug::LogException(error);
      result = LoadResult::Damaged;
    }
  }
  return result;
}

void StaticDataSheet::loadReferenceData() {
  if (!_containsReferenceField) return;
  for (const Ref<AbstractStaticData>& row : _dataList) {
    if (row) row->initReference();
  }
}

void StaticDataSheet::loadTextBlockData() {
  if (!_containsTextBlockField) return;
  for (const Ref<AbstractStaticData>& row : _dataList) {
    if (row) row->initTextBlock();
  }
}

}  // namespace Tessel
