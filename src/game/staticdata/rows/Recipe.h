/*
 * Describes one thing that a building can make: up to five materials in, up to two products out,
 * the time it takes and what finishing early costs. DeclareColumns ties the sheet's columns to the
 * members and the getters hand them out read-only. Rows are linked by recipeGroup rather than by a
 * list of ids, and because a group's default is its first valid row, the order of rows and the
 * valid column together decide which recipe that is.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// What a building makes out of which materials.
class Recipe final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 11;
  int DataType() const override { return DATA_TYPE; }

  // Buildings name their recipes by this group.
  int getRecipeGroup() const { return _recipeGroup; }

  // For planting, the seed, which is also the id of the Crop.
  const std::vector<int>& getMaterial1() const { return _material1; }
  int getMaterial1Count() const { return CountOf(_material1); }
  int getMaterial1(int idx) const { return ElementOf(_material1, idx); }

  const std::vector<int>& getMaterial2() const { return _material2; }
  int getMaterial2Count() const { return CountOf(_material2); }
  int getMaterial2(int idx) const { return ElementOf(_material2, idx); }

  const std::vector<int>& getMaterial3() const { return _material3; }
  int getMaterial3Count() const { return CountOf(_material3); }
  int getMaterial3(int idx) const { return ElementOf(_material3, idx); }

  const std::vector<int>& getMaterial4() const { return _material4; }
  int getMaterial4Count() const { return CountOf(_material4); }
  int getMaterial4(int idx) const { return ElementOf(_material4, idx); }

  const std::vector<int>& getMaterial5() const { return _material5; }
  int getMaterial5Count() const { return CountOf(_material5); }
  int getMaterial5(int idx) const { return ElementOf(_material5, idx); }

  const std::vector<int>& getProduct1() const { return _product1; }
  int getProduct1Count() const { return CountOf(_product1); }
  int getProduct1(int idx) const { return ElementOf(_product1, idx); }

  const std::vector<int>& getProduct2() const { return _product2; }
  int getProduct2Count() const { return CountOf(_product2); }
  int getProduct2(int idx) const { return ElementOf(_product2, idx); }

  // In seconds.
  int getTime() const { return _time; }

  int getUnlockLv() const { return _unlockLv; }

  // The item that finishes it at once.
  int getSpeedItemID() const { return _speedItemID; }

  int getSpeedItemCnt() const { return _speedItemCnt; }

  // [A, B] in thousandths: finishing at once costs secondsLeft ^ A / B diamonds.
  const std::vector<int>& getDiamondSpeedFactor() const { return _diamondSpeedFactor; }
  int getDiamondSpeedFactorCount() const { return CountOf(_diamondSpeedFactor); }
  int getDiamondSpeedFactor(int idx) const { return ElementOf(_diamondSpeedFactor, idx); }

  int getName() const { return _name; }

  // Above 0: valid. A group's first valid recipe is its default.
  int getValid() const { return _valid; }

  const std::string& get_desc() const { return _note; }

 private:
  // The strings are the column names of the sheet. A member can be renamed freely, but a changed
  // string no longer matches its column.
  void DeclareColumns(ColumnList& column) override {
    column("recipeGroup", _recipeGroup);
    // Materials and products have a separate column for each slot, so a sixth material needs a new
    // column, member and getters, not just a longer cell.
    column("material1", _material1, Refers::Reward);
    column("material2", _material2, Refers::Reward);
    column("material3", _material3, Refers::Reward);
    column("material4", _material4, Refers::Reward);
    column("material5", _material5, Refers::Reward);
    column("product1", _product1, Refers::Reward);
    column("product2", _product2, Refers::Reward);
    column("time", _time);
    column("unlockLv", _unlockLv);
    column("speedItemID", _speedItemID, Refers::Item);
    column("speedItemCnt", _speedItemCnt);
    // Both numbers are divided by 1000 before use. With [500, 2000], A is 0.5 and B is 2, so 3600
    // seconds left cost 3600 ^ 0.5 / 2 = 30 diamonds. A second number of 0 would leave the formula
    // dividing by zero.
    column("diamondSpeedFactor", _diamondSpeedFactor);
    column("name", _name, Refers::Text);
    column("valid", _valid);
    column("_desc", _note);
  }

  int _recipeGroup = 0;
  std::vector<int> _material1;
  std::vector<int> _material2;
  std::vector<int> _material3;
  std::vector<int> _material4;
  std::vector<int> _material5;
  std::vector<int> _product1;
  std::vector<int> _product2;
  int _time = 0;
  int _unlockLv = 0;
  int _speedItemID = 0;
  int _speedItemCnt = 0;
  std::vector<int> _diamondSpeedFactor;
  int _name = 0;
  // Starts at 0, which does not count as valid, so a recipe has to be switched on by its row.
  int _valid = 0;
  std::string _note;
};

}  // namespace Tessel
