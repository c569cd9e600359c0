#pragma once

#include <any>

namespace engine {

class RecyclingList;

// What a component on a recycling list's cell implements.
class ScrollCell {
 public:
  virtual void ScrollCellContent(const std::any& element, RecyclingList& list) {}
  // Just before the cell goes back to the list's pool.
  virtual void ScrollCellReturn() {}

 protected:
  ~ScrollCell() = default;
};

}  // namespace engine
