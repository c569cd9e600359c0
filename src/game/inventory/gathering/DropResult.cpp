/*
 * Rolls a Drop row into a list of items. A result comes from the pool through applyDropResult, may
 * get a fruit budget, is rolled by dropProcess and goes back through reclaimDropResult; Roll runs
 * this cycle for each id. Fruit is worked out first, and the weighted draws are merged into the
 * same list.
 */
#include "game/inventory/gathering/DropResult.h"

#include "engine/base/Random.h"
#include "game/framework/containers/ObjectPool.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/gathering/DropTool.h"
#include "game/inventory/gathering/FruitEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Drop.h"

namespace Tessel {
namespace {

// The Drop type whose entries are drawn at most once.
constexpr int kWithoutReplacement = 2;

Random& DropRandom() {
  static Random random;
  return random;
}

}  // namespace

std::vector<DropItem> DropResult::Roll(const std::vector<int>& dropIds) {
  std::vector<DropItem> items;
  for (const int dropId : dropIds) {
    const Ref<DropResult> result = applyDropResult(StaticDataFactory::findDrop(dropId));
    result->dropProcess();
    // Copied before the result is reclaimed, because that empties its list.
    items.insert(items.end(), result->_items.begin(), result->_items.end());
    reclaimDropResult(result);
  }
  return items;
}

void DropResult::Merge(std::vector<DropItem>& items, const DropItem& item) {
  for (DropItem& entry : items) {
    if (entry.ItemId() == item.ItemId()) return entry.addCount(item.Count());
  }
  items.push_back(item);
}

Ref<DropResult> DropResult::applyDropResult(const Ref<Drop>& drop) {
  Ref<DropResult> result = ObjectPool<DropResult>::Shared().Get();
  result->_asst = drop;
  return result;
}

void DropResult::reclaimDropResult(const Ref<DropResult>& dr) {
  if (!dr) return;

  dr->dispose();
  ObjectPool<DropResult>::Shared().Recyle(dr);
}

void DropResult::dispose() {
  _asst.Reset();
  _items.clear();
  _fruitDurTotal_Real = 0;
  _fruitDurTotal = 0;
}

void DropResult::dropProcess() {
  if (!_asst) return;

  // Ids, counts and weights are parallel lists, so entries beyond the shortest are ignored.
  const int entryCount = std::min({_asst->getIDsCount(), _asst->getNumsCount(), _asst->getWeightsCount()});
  HandlerFruits(entryCount);

  std::vector<int> weights(_asst->getWeights().begin(), _asst->getWeights().begin() + entryCount);
  for (int draw = 0; draw < _asst->getRepeat(); ++draw) {
    const std::optional<int> index = DropTool::DrawByWeight(weights, DropRandom());
    // Without replacement the weights can run out before the repeats do, which ends the roll
    // early.
    if (!index) return;

    if (_asst->getType() == kWithoutReplacement) weights[*index] = 0;
    // A drawn entry with a count of 0 uses up its draw and adds nothing.
    if (_asst->getNums(*index) > 0) Merge(_items, {_asst->getIDs(*index), _asst->getNums(*index)});
  }
}

// The fruit entries, those with a count of 0, share the budget equally.
void DropResult::HandlerFruits(int targetCount) {
  std::vector<int> fruits;
  for (int i = 0; i < targetCount; ++i) {
    if (_asst->getNums(i) == 0 && FruitEx::IsFruit(_asst->getIDs(i))) fruits.push_back(_asst->getIDs(i));
  }

  for (const int id : fruits) {
    const float price = FruitEx::GetFruitPriceByID(id);
    if (price == 0) {
      Debug::Log("水果价值为零；水果id=" + ToText(id));
      continue;
    }

    // A budget of 12 and two fruits priced 2 and 5 give each a share of 6: that buys 3 of the
    // first and, with 1.2 rounded, 1 of the second, worth 11 together. What one fruit leaves over
    // is not passed to the next.
    const int count = RoundToInt(_fruitDurTotal / static_cast<float>(fruits.size()) / price);
    if (count < 1) continue;

    Merge(_items, {id, count});
    _fruitDurTotal_Real += price * static_cast<float>(count);
  }
}

}  // namespace Tessel
