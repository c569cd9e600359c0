#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

struct CsvRecord {
  int line = 0;  // Where it starts, from 1.
  std::vector<std::string> cells;
};

struct CsvError {
  int line = 0;
  std::string reason;
};

struct CsvFile {
  std::vector<CsvRecord> records;  // Those before the error, if there is one.
  std::optional<CsvError> error;
};

// Reads comma-separated values as spreadsheets write them. Lines that start with "#" and records of empty cells are
// left out, and blanks around a cell count only inside quotes.
CsvFile ParseCsv(std::string_view text);

}  // namespace packer
