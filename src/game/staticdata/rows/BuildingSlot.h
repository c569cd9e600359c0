/*
 * Holds the fixed settings of one machine slot: what it gives, its pictures, how much fills it,
 * how long it cools down and what shortens that. The fields start at 0 or empty and are handed out
 * for writing only in DeclareColumns; the getters are const. Progress such as points filled or
 * time left has no field here.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A slot of an exchange machine: material points fill it, then it gives its product and cools down.
class BuildingSlot final : public AbstractStaticData {
 public:
  // Usable without an object, while DataType gives the same number through a base reference.
  static constexpr int DATA_TYPE = 9;
  int DataType() const override { return DATA_TYPE; }

  // Refers to the row's own list, so a caller that may outlive the row must copy it.
  const std::vector<int>& getProduct() const { return _product; }
  int getProductCount() const { return CountOf(_product); }
  int getProduct(int idx) const { return ElementOf(_product, idx); }

  const std::string& getPic() const { return _pic; }
  const std::string& getPicGray() const { return _picGray; }
  const std::string& getPicEmpty() const { return _picEmpty; }
  const std::string& getPicFull() const { return _picFull; }

  const std::vector<int>& getOffset() const { return _offset; }
  int getOffsetCount() const { return CountOf(_offset); }
  int getOffset(int idx) const { return ElementOf(_offset, idx); }

  // Material points that fill the slot.
  int getSlotCapacity() const { return _slotCapacity; }

  // Cool-down in seconds.
  int getTime() const { return _time; }

  // The item that ends a cool-down at once.
  int getSpeedItemID() const { return _speedItemID; }

  // How many of speedItemID are meant; the two columns belong together.
  int getSpeedItemCnt() const { return _speedItemCnt; }

  const std::vector<int>& getDiamondSpeedFactor() const { return _diamondSpeedFactor; }
  int getDiamondSpeedFactorCount() const { return CountOf(_diamondSpeedFactor); }
  int getDiamondSpeedFactor(int idx) const { return ElementOf(_diamondSpeedFactor, idx); }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("product", _product, Refers::Reward);
    column("pic", _pic);
    column("picGray", _picGray);
    column("picEmpty", _picEmpty);
    column("picFull", _picFull);
    column("offset", _offset);
    column("slotCapacity", _slotCapacity);
    column("time", _time);
    // Only the ID is marked as an item; the count below is a plain number.
    column("speedItemID", _speedItemID, Refers::Item);
    column("speedItemCnt", _speedItemCnt);
    column("diamondSpeedFactor", _diamondSpeedFactor);
    column("_desc", _note);
  }

  std::vector<int> _product;
  std::string _pic;
  std::string _picGray;
  std::string _picEmpty;
  std::string _picFull;
  std::vector<int> _offset;
  int _slotCapacity = 0;
  int _time = 0;
  int _speedItemID = 0;
  int _speedItemCnt = 0;
  std::vector<int> _diamondSpeedFactor;
  std::string _note;
};

}  // namespace Tessel
