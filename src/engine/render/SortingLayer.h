#pragma once

#include <string_view>

namespace engine {

// The first key by which drawables are sorted. Back to front: "PerImg", "Default", "layer0" to "layer11".
class SortingLayer {
 public:
  SortingLayer() = default;
  // An unknown name gives "Default".
  static SortingLayer Named(std::string_view name);

  std::string_view Name() const;
  int Rank() const { return _rank; }
  bool operator==(const SortingLayer&) const = default;

 private:
  int _rank = 1;
};

bool ParseField(std::string_view text, SortingLayer& value);

}  // namespace engine
