#pragma once

#include "game/Prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Tessel {

using Renderers = std::vector<Handle<Renderer>>;
inline const Renderers kNoRenderers;

// The renderers of a model, with the order, material and colour that each was authored with.
class RendererSet {
 public:
  void Add(Renderer& renderer);
  void AddAll(const Renderers& renderers);
  // Some may have been destroyed since.
  const Renderers& List() const { return _renderers; }
  // The first of those with the highest authored order.
  Handle<Renderer> Topmost() const;
  // White for anything but a sprite renderer of this set.
  Color AuthoredColor(const Renderer& renderer) const;

  // Each gets `base` plus its authored order.
  void SetBaseOrder(int base) const;
  // An empty name changes nothing.
  void SetSortingLayer(std::string_view name) const;
  // The highlight's colour code outlines them; any other gives them their own materials and that sorting layer.
  void ChangeState(int c, std::string_view layerName) const;
  void SetGrey(bool isGrey) const;
  // Readies them for the next user of their instance.
  void Restore() const;

 private:
  struct Authored {
    int order;
    Ref<Material> material;
    Color color;
  };

  template <class Visitor>
  void ForEach(Visitor visit) const;
  void RestoreMaterials() const;

  Renderers _renderers;
  std::vector<Authored> _authored;
};

}  // namespace Tessel
