#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {
struct SheetType;
}

namespace packer {

struct CsvRecord;

struct TableProblem {
  std::filesystem::path file;
  int line = 0;
  std::string reason;
};

// Something outside the tables that a cell names.
struct AssetReference {
  enum class Kind { Sprite, Sound, Template, MapObject, Map, Story };

  Kind kind = Kind::Sprite;
  std::string name;  // The path or name as the cell has it, with any extension and capitals; a map object's id.
  std::filesystem::path file;
  int line = 0;
  std::string column;
};

// A row and where it was written.
struct SourceRow {
  engine::Ref<Tessel::AbstractStaticData> row;
  std::filesystem::path file;
  int line = 0;
};

// The rows of content/tables, read into the game's own row classes and checked, ready to be packed.
class Tables {
 public:
  // Reads every <Sheet>/<feature>.csv, in file-name order, and checks the references.
  static Tables Load(const std::filesystem::path& tablesDir);

  // The steps of Load, for tables that are not on disk. The file's folder names the sheet.
  void AddCsv(const std::filesystem::path& file, std::string_view text);
  void CheckReferences();

  // The tables are fit to pack only when there are none.
  const std::vector<TableProblem>& Problems() const { return _problems; }

  const std::vector<AssetReference>& Assets() const { return _assets; }
  std::vector<TableProblem> MissingAssets(const std::function<bool(const AssetReference&)>& exists) const;

  // The static-data file, with every sheet, also those without rows.
  std::string Pack() const;

  bool Has(int sheetId, int rowId) const;
  const std::vector<SourceRow>& SourceRows(int sheetId) const;

  template <class Row>
  std::vector<engine::Ref<Row>> Rows() const {
    std::vector<engine::Ref<Row>> rows;
    for (const SourceRow& source : SourceRows(Row::DATA_TYPE)) rows.emplace_back(static_cast<Row*>(source.row.Get()));
    return rows;
  }

 private:
  struct Sheet {
    std::vector<SourceRow> rows;
    std::map<int, std::size_t> indexById;
  };

  // For each cell of the header, the index of its column; none when the header is at fault.
  std::vector<std::size_t> MatchHeader(const Tessel::SheetType& type, const CsvRecord& header,
                                       const std::filesystem::path& file);
  bool FillRow(const SourceRow& source, const CsvRecord& record, const std::vector<std::size_t>& columnOfCell);
  void AddRow(const SourceRow& source);

  std::map<int, Sheet> _sheets;
  std::vector<TableProblem> _problems;
  std::vector<AssetReference> _assets;
};

}  // namespace packer
