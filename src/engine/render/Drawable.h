#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawQueue;

// Whatever takes a place in a camera's sort: by sorting layer, then order, then far before near, then age.
class Drawable : public Component {
 public:
  Drawable();

  // Those that are enabled on active nodes, in no order.
  static std::span<Drawable* const> All();

  SortingLayer GetSortingLayer() const { return _sortingLayer; }
  std::string_view SortingLayerName() const { return _sortingLayer.Name(); }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  void SetSortingLayer(std::string_view name) { _sortingLayer = SortingLayer::Named(name); }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  uint32_t Serial() const { return _serial; }

  // By default, whether the camera's mask has the node's layer. Must not switch any drawable on or off.
  virtual bool IsSeenBy(const Camera& camera);
  virtual void Draw(DrawQueue& queue) = 0;

  // An override of any of these three must call it.
  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  SortingLayer _sortingLayer;
  int _sortingOrder = 0;
  uint32_t _serial;
  size_t _indexInAll = 0;
};

}  // namespace engine
