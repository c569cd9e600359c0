/*
 * Follows which renderers the cameras see, keeps world bounds up to date and passes each material
 * on to the subclass to draw. IsSeenBy lists a renderer when the first camera sees it.
 * ReportVisibility then compares that list with the previous one and sends the callbacks, so it
 * has to run after the cameras have culled.
 */
#include "engine/render/Renderer.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::vector<Handle<Renderer>> seenThisFrame;
std::vector<Handle<Renderer>> seenLastFrame;

}  // namespace

void Renderer::ReportVisibility() {
  for (const Handle<Renderer>& renderer : seenLastFrame) {
    // Relies on the flags set during culling, so it comes before the loop below resets them.
    if (renderer && !renderer->_isSeenThisFrame) renderer->SetVisible(false);
  }
  // After the swap, this frame's renderers are the ones to compare with next time, and the coming
  // frame starts with an empty list.
  seenLastFrame.clear();
  seenLastFrame.swap(seenThisFrame);

  for (const Handle<Renderer>& renderer : seenLastFrame) {
    if (!renderer) continue;
    renderer->_isSeenThisFrame = false;
    renderer->SetVisible(true);
  }
}

void Renderer::SetVisible(bool isVisible) {
  // Only a change goes on to the callbacks, and they already find the new value in IsVisible.
  if (std::exchange(_isVisible, isVisible) == isVisible) return;

  // A callback may remove components or destroy the node. So the handle and the count are checked
  // again at each step, and the Ref holds the component during its call.
  const Handle<Node> node = &GetNode();
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    const Ref<Component> component = node->Components()[i];
    if (isVisible) {
      Guarded("OnBecameVisible", [&] { component->OnBecameVisible(); });
    } else {
      Guarded("OnBecameInvisible", [&] { component->OnBecameInvisible(); });
    }
  }
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (_materials.empty()) _materials.emplace_back();
  _materials.front() = std::move(material);
}

Ref<Material> Renderer::OwnMaterial() {
  Ref<Material> current = SharedMaterial();
  // When another shared material has been set since the last copy, the two differ and a new copy
  // is made.
  if (!current || current == _ownMaterial) return current;

  SetSharedMaterial(current->Copy());
  _ownMaterial = SharedMaterial();
  return _ownMaterial;
}

void Renderer::SetPropertyBlock(const PropertyBlock& block, int materialIndex) {
  // Slots added on the way stay empty, and Draw treats those as absent: index 2 on an empty list
  // makes three blocks, of which 0 and 1 still fall back to the renderer's block.
  if (materialIndex >= std::ssize(_materialBlocks)) _materialBlocks.resize(materialIndex + 1);
  _materialBlocks.at(materialIndex) = block;
}

const Bounds& Renderer::WorldBounds() const {
  const Node& node = GetNode();
  const Bounds local = LocalBounds();
  // _measuredTransform starts without a value and so differs from every version, which makes the
  // first call measure.
  const uint32_t transform = node.TransformVersion();
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): by their bits on purpose, so NaN bounds count as unchanged.
  if (_measuredTransform != transform || std::memcmp(&local, &_measuredLocalBounds, sizeof local) != 0) {
    _worldBounds = TransformBounds(local, node.LocalToWorld());
    _measuredLocalBounds = local;
    _measuredTransform = transform;
  }
  return _worldBounds;
}

bool Renderer::IsSeenBy(const Camera& camera) {
  if (!Drawable::IsSeenBy(camera) || !camera.GetFrustum().Touches(WorldBounds())) return false;

  // The flag keeps a renderer that several cameras see from being listed twice.
  if (!std::exchange(_isSeenThisFrame, true)) seenThisFrame.emplace_back(this);
  return true;
}

void Renderer::Draw(DrawQueue& queue) {
  for (size_t i = 0; i < _materials.size(); ++i) {
    // A material's own block replaces the renderer's as a whole; the two are not merged.
    const bool hasOwnBlock = i < _materialBlocks.size() && !_materialBlocks[i].IsEmpty();
    if (_materials[i])
      DrawSurface(queue, {*_materials[i], hasOwnBlock ? _materialBlocks[i] : _block, static_cast<int>(i)});
  }
}

void Renderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Add("material", _materials);
}

}  // namespace engine
