#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/schema/Column.h"
#include "packer/tables/Tables.h"

namespace packer {

// Follows what the cells of a row refer to. A missing row of another sheet is a problem; what lies outside the tables
// is listed for the rest of the packer to look for.
class ReferenceChecker {
 public:
  ReferenceChecker(const Tables& tables, std::vector<TableProblem>& problems, std::vector<AssetReference>& assets);

  void Check(const SourceRow& source);

 private:
  void CheckId(Tessel::Refers refers, int id);
  void CheckIds(Tessel::Refers refers, const std::vector<int>& ids);
  void CheckReward(const std::vector<int>& reward);
  void CheckName(Tessel::Refers refers, const std::string& name);
  void ListFrames(const Tessel::AbstractStaticData& row);

  bool IsItem(int id) const;
  void Require(bool exists, std::string_view what, int id);
  void Report(std::string_view reason);
  void List(AssetReference::Kind kind, std::string name);

  const Tables& _tables;
  std::vector<TableProblem>& _problems;
  std::vector<AssetReference>& _assets;
  std::set<int> _bombItems;

  // The cell being checked.
  const SourceRow* _source = nullptr;
  std::string_view _columnName;
};

}  // namespace packer
