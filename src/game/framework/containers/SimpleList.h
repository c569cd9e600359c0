#pragma once

#include <vector>

#include "game/framework/containers/SimpleChain.h"
#include "game/framework/log/Debug.h"

namespace Tessel {

// A linked list for collections that are walked every frame and lose elements on the way.
// Reads out of range give T{}, and null pointers are never stored.
template <class T>
class SimpleList : public SimpleChain<T> {
 public:
  // Returns false to remove the element.
  using ScanFunc = Callback<bool(const T&)>;

  using SimpleChain<T>::SimpleChain;

  void add(T data) {
    if (!IsNull(data)) this->Append(std::move(data));
  }
  void addFirst(T data) {
    if (!IsNull(data)) this->InsertBefore(this->Head(), std::move(data));
  }

  T getFirstData() const { return this->Head().Data; }
  T getLastData() const { return this->Back().Data; }
  T getDataAt(int idx) const { return InRange(idx) ? NodeAt(idx).Data : T{}; }

  T removeFirst() { return this->Unlink(this->Head()); }
  T removeLast() { return this->Unlink(this->Back()); }
  T removeAt(int idx) { return InRange(idx) ? this->Unlink(NodeAt(idx)) : T{}; }

  std::vector<T> exportArray() const {
    std::vector<T> elements;
    elements.reserve(this->Count());
    for (const T& data : *this) elements.push_back(data);
    return elements;
  }

  // The copy shares the elements.
  SimpleList copy() const { return SimpleList(exportArray()); }

  SimpleCursor<T> createReverseCursor() const { return this->CursorAt(this->Back()); }

  // Removes the elements for which `keep` returns false. It may add elements, which are then visited too, and remove
  // others; if it removes the element it was given, the walk ends.
  template <class Keep>
  void scan(const Keep& keep) {
    Ref<Link> node = &this->Head();
    while (node && node->NodeType == SNodeType::Data) {
      const T data = node->Data;
      const bool kept = keep(data);
      Ref<Link> next = node->NextNode;
      if (!kept && next) this->Unlink(*node);
      node = std::move(next);
    }
  }

  void bindFrameScanHaldler(ScanFunc scanhandler) { _frameScanHandler = std::move(scanhandler); }
  bool ContainFrameScanHaldler() const { return static_cast<bool>(_frameScanHandler); }

  void frameScan() {
    if (this->Count() == 0) return;
    if (!_frameScanHandler) return Debug::Log("frame scan handler is null");

    scan(_frameScanHandler);
  }

  // The first element for which `sfunc(element, params...)` holds.
  template <class SearchFunc, class... Params>
  T search(const SearchFunc& sfunc, const Params&... params) const {
    for (const T& data : *this) {
      if (sfunc(data, params...)) return data;
    }
    return T{};
  }

  template <class SearchFunc, class... Params>
  T reverseSearch(const SearchFunc& sfunc, const Params&... params) const {
    for (auto cursor = createReverseCursor(); cursor.Available(); cursor.previous()) {
      if (sfunc(cursor.Data(), params...)) return cursor.Data();
    }
    return T{};
  }

  // Stable bubble sorts; `sortfunc(a, b)` is above 0 when a belongs after b, and need not be a strict order.
  template <class CompareFunc>
  void sort(const CompareFunc& sortfunc) {
    BubbleSort(sortfunc, /*stopWhenSorted=*/false);
  }

  // Ends after the first pass that exchanges nothing, which suits a list that is nearly in order.
  template <class CompareFunc>
  void fastSort(const CompareFunc& sortfunc) {
    BubbleSort(sortfunc, /*stopWhenSorted=*/true);
  }

 private:
  using Link = SLinkedNode<T>;

  explicit SimpleList(const std::vector<T>& elements) {
    for (const T& data : elements) add(data);
  }

  static bool IsNull(const T& data) {
    if constexpr (std::is_assignable_v<T&, std::nullptr_t> && std::is_constructible_v<bool, T>) return !data;
    return false;
  }

  bool InRange(int idx) const { return idx >= 0 && idx < this->Count(); }

  Link& NodeAt(int idx) const {
    Link* node = &this->Head();
    for (int i = 0; i < idx; ++i) node = node->NextNode.Get();
    return *node;
  }

  template <class CompareFunc>
  void BubbleSort(const CompareFunc& sortfunc, bool stopWhenSorted) {
    if (this->Count() < 2) return;

    ++_listSortTag;
    for (int pairs = this->Count() - 1; pairs > 0; --pairs) {
      if (!SortPass(sortfunc, pairs) && stopWhenSorted) return;
    }
  }

  // Two neighbours that both carry this sort's tag are known to be in order. Returns whether anything moved.
  template <class CompareFunc>
  bool SortPass(const CompareFunc& sortfunc, int pairs) {
    bool exchanged = false;
    Link* first = &this->Head();
    for (int i = 0; i < pairs; ++i) {
      Link* second = first->NextNode.Get();
      if (first->SortTag != _listSortTag || second->SortTag != _listSortTag) {
        const bool outOfOrder = sortfunc(first->Data, second->Data) > 0;
        if (outOfOrder) std::swap(first->Data, second->Data);
        first->SortTag = second->SortTag = outOfOrder ? _listSortTag - 1 : _listSortTag;
        exchanged |= outOfOrder;
      }
      first = second;
    }
    return exchanged;
  }

  ScanFunc _frameScanHandler;
  int _listSortTag = 1;
};

}  // namespace Tessel
