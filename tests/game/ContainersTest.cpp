/*
 * Pins down the edge behaviour callers lean on in the containers: what a miss returns, what a
 * handler may change during a walk, and which order survives growth, sorting or overwriting. A
 * miss gives the element type's empty value, such as 0, an empty string or a null reference, and
 * does not throw.
 */
#include <gtest/gtest.h>

#include "game/framework/containers/BetterList.h"
#include "game/framework/containers/CircleList.h"
#include "game/framework/containers/LinkedCache.h"
#include "game/framework/containers/LinkedlistSort.h"
#include "game/framework/containers/MultiKeyDictionary.h"
#include "game/framework/containers/SimpleList.h"
#include "game/framework/containers/SimpleQueue.h"
#include "game/framework/containers/ThreadSafeQueue.h"

namespace Tessel {
namespace {

using Ints = std::vector<int>;

// Compares by tens only, so 31 and 30 tie while remaining distinguishable. Ties are what make a
// stable sort visible.
int CompareTens(int a, int b) {
  return a / 10 - b / 10;
}

void Fill(SimpleList<int>& list, const Ints& values) {
  for (const int value : values) list.add(value);
}

TEST(SimpleList, ScanSurvivesChangesMadeByItsHandler) {
  SimpleList<int> list;
  Fill(list, {1, 2, 3, 4});
  Ints seen;
  // Returning true keeps the element and false removes it. At 1 the handler takes out the 3 ahead,
  // so it is never seen; at 4 it appends 5, which the same scan still reaches. 2 and 4 are
  // dropped, leaving 1 and 5.
  list.scan([&](int value) {
    seen.push_back(value);
    if (value == 1) list.removeAt(2);
    if (value == 4) list.add(5);
    return value % 2 == 1;
  });
  EXPECT_EQ(seen, (Ints{1, 2, 4, 5}));
  EXPECT_EQ(list.copy().exportArray(), (Ints{1, 5}));

  // The handler empties the list and then asks for the removal of an element that is already gone;
  // the scan must bear both.
  list.scan([&](int) {
    list.clear();
    return false;
  });
  EXPECT_EQ(list.Count(), 0);
}

TEST(SimpleList, AWalkMayRemoveTheElementItHasRead) {
  SimpleList<int> list;
  Fill(list, {1, 2, 3});
  for (const int value : list) EXPECT_EQ(list.removeFirst(), value);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.createCursor().Available());
}

TEST(SimpleList, MissesGiveTheEmptyValue) {
  SimpleList<Ref<Object>> list;
  // A null reference is not stored, so the list is still empty when removeLast is called.
  list.add(nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.removeLast());

  const auto object = MakeRef<Object>();
  list.addFirst(object);
  EXPECT_EQ(list.getDataAt(0), object);
  EXPECT_FALSE(list.getDataAt(-1));
  EXPECT_FALSE(list.removeAt(1));
  EXPECT_FALSE(list.reverseSearch([](const auto&) { return false; }));
}

TEST(Sorts, AreAllStable) {
  const Ints input = {31, 12, 30, 25, 11, 5, 13};
  const Ints sorted = {5, 12, 11, 13, 25, 31, 30};

  SimpleList<int> full;
  Fill(full, input);
  full.sort(CompareTens);
  EXPECT_EQ(full.exportArray(), sorted);

  SimpleList<int> fast;
  Fill(fast, input);
  fast.fastSort(CompareTens);
  int comparisons = 0;
  // The list is already sorted here. Seven elements then cost six comparisons, one for each
  // neighbouring pair, which shows that sorted input takes a single pass.
  fast.fastSort([&](int a, int b) { return ++comparisons, CompareTens(a, b); });
  EXPECT_EQ(fast.exportArray(), sorted);
  EXPECT_EQ(comparisons, 6);

  Ints plain = input;
  ListEx::BubbleSort(plain, CompareTens);
  EXPECT_EQ(plain, sorted);

  std::list<int> linked(input.begin(), input.end());
  LinkedlistSort<int>().Sort(linked, CompareTens);
  EXPECT_EQ(Ints(linked.begin(), linked.end()), sorted);
}

TEST(SimpleQueue, IsReadFromBothEndsAtAnyLength) {
  SimpleQueue<Vec2> queue;
  EXPECT_EQ(queue.dequeue(), Vec2(0));
  for (int i = 1; i <= 200'000; ++i) queue.enqueue({i, 0});

  EXPECT_EQ(queue.dequeue().x, 1);
  EXPECT_EQ(queue.dequeueTail().x, 200'000);
  EXPECT_EQ(queue.Peak().x, 2);
  EXPECT_EQ(queue.Count(), 199'998);
}

TEST(MultiKeyDictionary, ReplacesValuesAndAnswersMisses) {
  MultiKeyDictionary<int, int, std::string> steps;
  // Asking for a missing pair is not free of effect: it leaves an entry behind, so the size
  // becomes 1.
  EXPECT_EQ(steps.Item(5, 7), "");
  EXPECT_EQ(steps.size(), 1u);

  steps.Add(1, 2, "a");
  steps.Add(1, 2, "b");
  EXPECT_EQ(steps.Item(1, 2), "b");
}

TEST(BetterList, KeepsItsOrderAcrossGrowth) {
  BetterList<int> list;
  list.AddRange(Ints(40, 1));
  // 40 + 2 elements; removing the 7 at index 1 moves the 8 from index 2 into its place and leaves
  // 41.
  list.InsertRange(1, Ints{7, 8});
  EXPECT_TRUE(list.Remove(7));
  EXPECT_EQ(list.IndexOf(8), 1);
  EXPECT_EQ(list.ToArray().size(), 41u);
}

TEST(LinkedCache, ReusesAnItemWhoseUpdateHasEnded) {
  int made = 0;
  LinkedCache<int> cache(/*itemType=*/1, [&](int) { return ++made; });
  cache.LoadItem();
  cache.LoadItem();
  // A false result marks an item's update as ended. Item 1 ends and is handed out again by the
  // next LoadItem; with none left to reuse, the one after makes item 3.
  cache.Update(0, 0, [](int item, int64_t, int) { return item != 1; });
  EXPECT_EQ(cache.LoadItem(), 1);
  EXPECT_EQ(cache.LoadItem(), 3);
}

TEST(CircleList, OverwritesItsOldest) {
  CircleList<Object> ring(2);
  const Ref<Object> objects[] = {MakeRef<Object>(), MakeRef<Object>(), MakeRef<Object>()};
  for (const auto& object : objects) ring.Add(object);
  // With room for two, the third Add displaced objects[0], so objects[1] is now the oldest. Index
  // 2 lies beyond the capacity.
  EXPECT_EQ(ring.ApplyNew(), objects[1]);
  EXPECT_EQ(ring[1], objects[2]);
  EXPECT_FALSE(ring[2]);
}

TEST(ThreadSafeQueue, EndsWithTheEmptyValue) {
  auto queue = ThreadSafeQueue<int>::InitFromArray(Ints{4});
  EXPECT_EQ(queue.Dequeue(), 4);
  EXPECT_EQ(queue.Dequeue(), 0);
}

}  // namespace
}  // namespace Tessel
