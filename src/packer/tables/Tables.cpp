/*
 * Reads a folder of CSV files into typed rows and gathers the problems instead of stopping at the
 * first. AddCsv picks the sheet, matches the header to the columns and fills a fresh row for each
 * record, which AddRow then files by id. References are followed only when the files are in, since
 * a row may name one from a later file. That pass also fills the asset list, which MissingAssets
 * tests against whatever the caller knows to exist.
 */
#include "packer/tables/Tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Files.h"
#include "game/staticdata/schema/Column.h"
#include "game/staticdata/schema/SheetCatalog.h"
#include "packer/tables/CellParser.h"
#include "packer/tables/Csv.h"
#include "packer/tables/ReferenceChecker.h"
#include "packer/tables/TableLimits.h"
#include "packer/tables/TableWriter.h"

namespace packer {

namespace fs = std::filesystem;
using Tessel::Column;
using Tessel::SheetType;

namespace {

// A position among the row class's columns, not in the CSV, where the id may stand in any cell.
constexpr std::size_t kIdColumn = 0;

const SheetType* FindSheetNamed(std::string_view name) {
  for (const SheetType& type : Tessel::SheetTypes()) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

std::string ListNames(const std::vector<Column>& columns) {
  std::string names;
  for (const Column& column : columns) names += fmt::format("{}{}", names.empty() ? "" : ",", column.name);
  return names;
}

}  // namespace

Tables Tables::Load(const fs::path& tablesDir) {
  Tables tables;
  std::error_code error;
  std::vector<fs::path> files;
  // With `error` given, a folder that cannot be opened yields no entries and one problem instead
  // of an exception.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tablesDir, error)) {
    if (entry.path().extension() == ".csv") files.push_back(entry.path());
  }
  if (error) tables._problems.push_back({tablesDir, 0, error.message()});

  // Directory order is unspecified. Sorting fixes the order of the packed rows and which of two
  // equal ids counts as the first.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    if (const auto text = engine::Files::Read(file)) {
      tables.AddCsv(file, *text);
    } else {
      tables._problems.push_back({file, 0, "the file cannot be read"});
    }
  }

  // A row that could not be read would be reported again by every row that names it.
  if (tables._problems.empty()) tables.CheckReferences();
  return tables;
}

void Tables::AddCsv(const fs::path& file, std::string_view text) {
  const std::string sheetName = file.parent_path().filename().string();
  const SheetType* type = FindSheetNamed(sheetName);
  if (!type) {
    _problems.push_back({file, 1, fmt::format("there is no sheet \"{}\"", sheetName)});
    return;
  }

  const CsvFile csv = ParseCsv(text);
  // The records that were still returned are checked too, so their problems show in the same run.
  if (csv.error) _problems.push_back({file, csv.error->line, csv.error->reason});
  if (csv.records.empty()) return;

  // An empty result can only mean a refused header, as a good one lists at least the id.
  const std::vector<std::size_t> columnOfCell = MatchHeader(*type, csv.records.front(), file);
  if (columnOfCell.empty()) return;

  for (const CsvRecord& record : std::span(csv.records).subspan(1)) {
    const SourceRow source{type->makeRow(), file, record.line};
    if (FillRow(source, record, columnOfCell)) AddRow(source);
  }
}

// With columns id, name, price, a header "price,id" gives {2, 0}: cell 0 fills column 2 and cell 1
// fills column 0. Columns left out are allowed, except the id.
std::vector<std::size_t> Tables::MatchHeader(const SheetType& type, const CsvRecord& header, const fs::path& file) {
  const auto refuse = [&](std::string reason) {
    _problems.push_back({file, header.line, std::move(reason)});
    return std::vector<std::size_t>();
  };

  const auto blankRow = type.makeRow();
  const std::vector<Column> columns = blankRow->Columns();
  std::vector<std::size_t> columnOfCell;
  const auto isListed = [&](std::size_t index) {
    return std::count(columnOfCell.begin(), columnOfCell.end(), index) > 0;
  };

  for (const std::string& name : header.cells) {
    const auto found = std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return c.name == name; });
    if (found == columns.end()) {
      return refuse(fmt::format("unknown column \"{}\"; {} has {}", name, type.name, ListNames(columns)));
    }
    const auto index = static_cast<std::size_t>(found - columns.begin());
    if (isListed(index)) return refuse(fmt::format("column \"{}\" appears twice", name));
    columnOfCell.push_back(index);
  }

  if (!isListed(kIdColumn)) return refuse("there is no column \"id\"");
  return columnOfCell;
}

bool Tables::FillRow(const SourceRow& source, const CsvRecord& record, const std::vector<std::size_t>& columnOfCell) {
  const auto refuse = [&](std::string reason) {
    _problems.push_back({source.file, source.line, std::move(reason)});
    return false;
  };

  // A shorter record is accepted, and the columns it does not reach keep what makeRow gave them.
  if (record.cells.size() > columnOfCell.size()) {
    return refuse(fmt::format("{} cells under {} columns; put a text with commas in quotes", record.cells.size(),
                              columnOfCell.size()));
  }

  bool hasId = false;
  const std::vector<Column> columns = source.row->Columns();
  for (std::size_t cell = 0; cell < record.cells.size(); ++cell) {
    const Column& column = columns[columnOfCell[cell]];
    // A refused row may be partly filled by now; AddCsv drops it, so it never reaches a sheet.
    if (const auto fault = ParseCell(record.cells[cell], column)) {
      return refuse(fmt::format("{}: {}", column.name, *fault));
    }
    // The text is tested, not the parsed number, so an id left out is not mistaken for a real
    // value. A record too short to reach the id column leaves hasId false as well.
    if (columnOfCell[cell] == kIdColumn) hasId = !record.cells[cell].empty();
  }
  return hasId || refuse("the row has no id");
}

void Tables::AddRow(const SourceRow& source) {
  Sheet& sheet = _sheets[source.row->DataType()];
  // Tested before the row goes in, so row 32767 still fits and the next one is reported.
  if (sheet.rows.size() == kMaxSheetRows) {
    _problems.push_back({source.file, source.line, fmt::format("the sheet has more than {} rows", kMaxSheetRows)});
    return;
  }

  // One emplace both looks for the id and claims it. The index stored is the place the row takes
  // in the push_back below, so nothing may leave the function between the two when the id is new.
  const auto [entry, isNew] = sheet.indexById.emplace(source.row->getId(), sheet.rows.size());
  if (!isNew) {
    const SourceRow& first = sheet.rows[entry->second];
    _problems.push_back({source.file, source.line,
                         fmt::format("duplicate id {}, first used at {}:{}", entry->first,
                                     first.file.filename().string(), first.line)});
    return;
  }
  sheet.rows.push_back(source);
}

void Tables::CheckReferences() {
  // Cleared so that a second call does not list the assets twice. The problems stay, as they
  // include those found while reading.
  _assets.clear();
  ReferenceChecker checker(*this, _problems, _assets);
  for (const auto& [id, sheet] : _sheets) {
    for (const SourceRow& source : sheet.rows) checker.Check(source);
  }
}

std::vector<TableProblem> Tables::MissingAssets(const std::function<bool(const AssetReference&)>& exists) const {
  // Indexed by AssetReference::Kind, so the names must keep the order of that enum and a new kind
  // needs one here.
  static constexpr std::string_view kKindNames[] = {"sprite", "sound", "template", "map object", "map", "story"};

  std::vector<TableProblem> problems;
  for (const AssetReference& asset : _assets) {
    if (exists(asset)) continue;
    const std::string_view kind = kKindNames[static_cast<std::size_t>(asset.kind)];
    problems.push_back(
        {asset.file, asset.line, fmt::format("{}: there is no {} \"{}\"", asset.column, kind, asset.name)});
  }
  return problems;
}

std::string Tables::Pack() const {
  return WriteTables(*this);
}

bool Tables::Has(int sheetId, int rowId) const {
  const auto sheet = _sheets.find(sheetId);
  return sheet != _sheets.end() && sheet->second.indexById.contains(rowId);
}

const std::vector<SourceRow>& Tables::SourceRows(int sheetId) const {
  // Gives the returned reference something lasting to point to when the sheet has no rows.
  static const std::vector<SourceRow> kNoRows;
  const auto sheet = _sheets.find(sheetId);
  return sheet == _sheets.end() ? kNoRows : sheet->second.rows;
}

}  // namespace packer
