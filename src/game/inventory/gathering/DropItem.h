/*
 * Pairs an item id with a count as a plain value; the default and the reset state are both 0 and
 * 0, and equality compares both numbers.
 */
#pragma once

namespace Tessel {

// One entry of a drop roll.
class DropItem {
 public:
  DropItem() = default;
  DropItem(int itemId, int count) : _itemId(itemId), _count(count) {}

  int ItemId() const { return _itemId; }
  int Count() const { return _count; }

  void init(int itemid, int count) { *this = {itemid, count}; }
  void addCount(int count) { _count += count; }
  void resetCnt(int count) { _count = count; }
  void reset() { *this = {}; }

  bool operator==(const DropItem&) const = default;

 private:
  int _itemId = 0;
  int _count = 0;
};

}  // namespace Tessel
