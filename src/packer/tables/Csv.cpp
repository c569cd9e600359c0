/*
 * Reads comma-separated text from front to back, with _rest holding what is still unread. Each
 * pass of the loop in Parse takes one comment line or one record, and a record spans several lines
 * when a quoted cell holds line breaks. The first error ends the reading.
 */
#include "packer/tables/Csv.h"

#include <algorithm>
#include <utility>

namespace packer {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";

class CsvParser {
 public:
  explicit CsvParser(std::string_view text) : _rest(text) {}

  CsvFile Parse() {
    Accept(kByteOrderMark);
    while (!_rest.empty()) {
      if (Accept("#")) {
        TakeUntil("\n");
      } else {
        ReadRecord();
      }
      if (_file.error) break;
      Accept("\n");
      ++_line;
    }
    return std::move(_file);
  }

 private:
  void ReadRecord() {
    CsvRecord record{.line = _line};
    do {
      SkipBlanks();
      record.cells.push_back(Accept("\"") ? ReadQuotedCell() : ReadPlainCell());
      if (_file.error) return;
    } while (Accept(","));

    // A blank line arrives here as a single empty cell.
    const bool isBlank = std::all_of(record.cells.begin(), record.cells.end(), [](auto& cell) { return cell.empty(); });
    if (!isBlank) _file.records.push_back(std::move(record));
  }

  std::string ReadPlainCell() {
    const std::string_view cell = TakeUntil(",\n");
    // For a cell of nothing but blanks, npos + 1 is 0 and the cell becomes empty.
    return std::string(cell.substr(0, cell.find_last_not_of(kBlanks) + 1));
  }

  std::string ReadQuotedCell() {
    std::string cell(TakeUntil("\""));
    // The doubled quote has to be tried before the single one that closes the cell. "a ""b"""
    // gives a "b".
    while (Accept("\"\"")) {
      cell += '"';
      cell += TakeUntil("\"");
    }

    if (!Accept("\"")) {
      _file.error = {_line, "a quote is never closed"};
    } else if (!ReadPlainCell().empty()) {
      _file.error = {_line, "text follows a closing quote; write a quote inside quotes twice"};
    }
    // Counted only after the checks above, so that an error names the line where the quoted cell
    // starts.
    _line += static_cast<int>(std::count(cell.begin(), cell.end(), '\n'));
    std::erase(cell, '\r');
    return cell;
  }

  bool Accept(std::string_view expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(expected.size());
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    // The stops are single characters, not a phrase; when none is left, the whole rest is taken.
    const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
    _rest.remove_prefix(taken.size());
    return taken;
  }

  void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size())); }

  std::string_view _rest;
  int _line = 1;
  CsvFile _file;
};

}  // namespace

CsvFile ParseCsv(std::string_view text) {
  return CsvParser(text).Parse();
}

}  // namespace packer
