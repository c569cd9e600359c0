#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/inventory/gathering/DropItem.h"

namespace Tessel {

class Drop;

// One roll of a Drop row: weighted draws, and fruit for as much as the caller's budget buys. Results are pooled.
class DropResult : public Object {
 public:
  // Rolls each row in turn, without fruit. The entries of different rows are not merged.
  static std::vector<DropItem> Roll(const std::vector<int>& dropIds);
  // Raises the item's entry, or appends one.
  static void Merge(std::vector<DropItem>& items, const DropItem& item);

  // A result without a row rolls nothing.
  static Ref<DropResult> applyDropResult(const Ref<Drop>& drop);
  static void reclaimDropResult(const Ref<DropResult>& dr);
  void dispose();

  // Sets the fruit budget; call it before the roll.
  void Prepare(float fruitTotal) { _fruitDurTotal = fruitTotal; }
  void dropProcess();
  // The value of the fruit handed out.
  float EndDrop() const { return _fruitDurTotal_Real; }

  // At most one entry for each item.
  const std::vector<DropItem>& Items() const { return _items; }
  int Count() const { return engine::Count(_items); }
  // An empty entry outside the list.
  DropItem getDropItemAt(int idx) const { return ElementOr(_items, idx); }

 private:
  void HandlerFruits(int targetCount);

  std::vector<DropItem> _items;
  Ref<Drop> _asst;
  float _fruitDurTotal_Real = 0;
  float _fruitDurTotal = 0;
};

}  // namespace Tessel
