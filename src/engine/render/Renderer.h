#pragma once

#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

// A drawable with bounds and materials. It is drawn once for each material, and tells the components of its node when
// it comes into any camera's view or leaves them all.
class Renderer : public Drawable {
 public:
  // Ends a frame's culling by sending the visibility callbacks.
  static void ReportVisibility();

  Ref<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
  void SetSharedMaterial(Ref<Material> material);
  const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }
  // The first material, replaced on first use by a copy that only this renderer has.
  Ref<Material> OwnMaterial();

  // Setting copies the block and replaces all earlier values.
  const PropertyBlock& GetPropertyBlock() const { return _block; }
  void SetPropertyBlock(const PropertyBlock& block) { _block = block; }
  // For one material, in place of the renderer's block.
  void SetPropertyBlock(const PropertyBlock& block, int materialIndex);

  // Always current.
  const Bounds& WorldBounds() const;
  bool IsVisible() const { return _isVisible; }

  bool IsSeenBy(const Camera& camera) override;
  void Draw(DrawQueue& queue) override;
  void Describe(Fields& fields) override;

 protected:
  // What one of the renderer's materials is to be drawn with.
  struct Surface {
    const Material& material;
    const PropertyBlock& block;
    int index;
  };

  explicit Renderer(Material& defaultMaterial) : _materials{&defaultMaterial} {}

  virtual Bounds LocalBounds() const = 0;
  virtual void DrawSurface(DrawQueue& queue, const Surface& surface) = 0;

 private:
  void SetVisible(bool isVisible);

  std::vector<Ref<Material>> _materials;
  Handle<Material> _ownMaterial;
  PropertyBlock _block;
  std::vector<PropertyBlock> _materialBlocks;
  mutable Bounds _worldBounds;
  mutable Bounds _measuredLocalBounds;
  mutable std::optional<uint32_t> _measuredTransform;
  bool _isVisible = false;
  bool _isSeenThisFrame = false;
};

}  // namespace engine
