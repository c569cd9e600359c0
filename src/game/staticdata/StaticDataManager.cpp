/*
 * Reads a static-data file into a process-wide map of sheets and answers lookups from it. Loading
 * first reads the sheet count, then the sheets in sequence from one shared reader, and only then
 * resolves references and text blocks. Lookups go from sheet id to sheet to row and give an empty
 * result when either is missing. The map has no lock, so loading must not overlap with lookups on
 * another thread.
 */
#include "game/staticdata/StaticDataManager.h"

#include <optional>
#include <unordered_map>

#include "engine/base/Files.h"
#include "game/Prelude.h"
#include "game/framework/log/Debug.h"
#include "game/staticdata/StaticDataSheet.h"
#include "game/staticdata/schema/DataUtil.h"

namespace Tessel {
namespace {

// Built on first use, so it is ready even for a caller that runs during static initialization.
std::unordered_map<int, Ref<StaticDataSheet>>& Sheets() {
  static std::unordered_map<int, Ref<StaticDataSheet>> sheets;
  return sheets;
}

// Also steps over the sheet table that follows the count: the sheets are read one after the other.
std::optional<int> ReadSheetCount(DataReader& reader) {
  try {
    const int count = DataUtil::readShort(reader);
    if (count < 0) throw DataError("the static data has a negative sheet count");
    // Two ints per sheet: a count of 3 skips six of them.
    for (int i = 0; i < count; ++i) {
      DataUtil::readInt(reader);
      DataUtil::readInt(reader);
    }
    return count;
  } catch (const DataError& error) {
    Debug::LogException(error);
    return std::nullopt;
  }
}

}  // namespace

bool StaticDataManager::loadStaticData(std::string_view bytes, const IStaticDataFactory& dataFactory) {
  using LoadResult = StaticDataSheet::LoadResult;

  DataReader reader(bytes);
  const std::optional<int> sheetCount = ReadSheetCount(reader);
  if (!sheetCount) return false;

  bool isComplete = true;
  std::vector<Ref<StaticDataSheet>> loaded;
  for (int i = 0; i < *sheetCount; ++i) {
    const auto sheet = MakeRef<StaticDataSheet>();
    const LoadResult result = sheet->loadSheetData(reader, dataFactory);
    loaded.push_back(sheet);
    // Registered even when damaged, so that the rows which were read can be found.
    Sheets()[sheet->SheetId()] = sheet;

    if (result != LoadResult::Complete) isComplete = false;
    if (result == LoadResult::Stopped) break;
  }

  // By now the sheets are registered, so a reference can reach a row in a sheet that came later in
  // the file. Sheets from earlier loads are not run through again.
  for (const Ref<StaticDataSheet>& sheet : loaded) sheet->loadReferenceData();
  for (const Ref<StaticDataSheet>& sheet : loaded) sheet->loadTextBlockData();
  return isComplete;
}

bool StaticDataManager::loadStaticDataFile(const std::string& datafile, const IStaticDataFactory& dataFactory) {
  const auto bytes = Files::Read(datafile);
  if (!bytes) {
    Debug::LogError("cannot read the static data", datafile);
    return false;
  }
  return loadStaticData(*bytes, dataFactory);
}

Ref<StaticDataSheet> StaticDataManager::getSheet(int datatype) {
  const auto found = Sheets().find(datatype);
  if (found == Sheets().end()) return nullptr;
  return found->second;
}

Ref<StaticDataSheet> StaticDataManager::appendSheet(int sheetId) {
  // A reference into the map, so the assignment below also registers the new sheet.
  Ref<StaticDataSheet>& sheet = Sheets()[sheetId];
  if (!sheet) sheet = MakeRef<StaticDataSheet>();
  return sheet;
}

Ref<AbstractStaticData> StaticDataManager::findData(int sheetId, int dataId) {
  const Ref<StaticDataSheet> sheet = getSheet(sheetId);
  if (!sheet) return nullptr;
  return sheet->getData(dataId);
}

std::vector<Ref<AbstractStaticData>> StaticDataManager::getSheetDatas(int datatype) {
  const Ref<StaticDataSheet> sheet = getSheet(datatype);
  if (!sheet) return {};
  return sheet->getSheetDatas();
}

void StaticDataManager::Clear() {
  Sheets().clear();
}

}  // namespace Tessel
