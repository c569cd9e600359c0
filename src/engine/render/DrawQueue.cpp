// The collecting half of the queue, which needs no GL context.
#include "engine/render/DrawQueue.h"

#include <algorithm>

namespace engine {
namespace {

// All of clip space, -1..1 on both axes.
constexpr Rect kWholeView{-1, -1, 2, 2};

// Reads as many elements of `b` as `a` has, so both must have the same count. `AreEqual` ensures
// this by comparing shaders first, as a shader's properties fix the counts.
template <class T, class Slice>
bool AreEqualSlices(const std::vector<T>& list, const Slice& a, const Slice& b) {
  return std::equal(list.begin() + a.first, list.begin() + a.first + a.count, list.begin() + b.first);
}

Texture* FirstOf(Texture* preferred, Texture* other) {
  return preferred ? preferred : other;
}

Texture* FindTexture(const PropertyBlock* block, PropertyId id) {
  return block ? block->FindTexture(id) : nullptr;
}

}  // namespace

// Space 0 is the world's, which `ResetSpaceAndClip` relies on. The batches are only counted as
// unused, which keeps their memory; `StartBatch` empties each one when it is taken again.
void DrawQueue::Begin(View view) {
  _view = std::move(view);
  _spaces.assign(1, _view.viewProjection);
  ResetSpaceAndClip();

  _states.clear();
  _vectors.clear();
  _textures.clear();
  _batchCount = 0;
  _overlaps.Clear();
}

void DrawQueue::Redirect(Ref<RenderTexture> target, Vec2 size) {
  _view.target = std::move(target);
  _view.targetSize = size;
}

// An equal matrix gets its old index back, so states can compare spaces by index alone and draws
// in the same space can share a batch.
void DrawQueue::SetSpace(const Mat4& spaceToWorld) {
  const Mat4 toClipSpace = _view.viewProjection * spaceToWorld;
  _space = std::ranges::find(_spaces, toClipSpace) - _spaces.begin();
  if (_space == _spaces.size()) _spaces.push_back(toClipSpace);
}

// The rectangle is converted with the space set at this moment, so `SetSpace` comes first. A
// negative size is made empty: from 10 to 4 becomes 10 to 10, and `Add` then drops what is clipped
// by it.
void DrawQueue::SetClip(const std::optional<Rect>& clip) {
  _clip.reset();
  if (clip) _clip = CoveredRect({Vec3(clip->Min(), 0), Vec3(glm::max(clip->Min(), clip->Max()), 0)});
}

void DrawQueue::ResetSpaceAndClip() {
  _space = 0;
  _clip.reset();
  _state = kNone;
}

void DrawQueue::Use(const Material& material, Texture* texture, const PropertyBlock* block, int pass) {
  const Ref<Shader>& shader = _view.replacementShader ? _view.replacementShader : material.GetShader();
  // Cleared first, so that after a missing shader or a pass out of range `Add` ignores the
  // triangles instead of drawing them with the previous state.
  _state = kNone;
  if (!shader || pass < 0 || pass >= shader->PassCount()) return;

  // Both slices start at the current ends of the lists and are counted once the values are in.
  State state{shader, pass, _space, _clip, {_vectors.size(), 0}, {_textures.size(), 0}};
  const PropertyId main = PropertyId::MainTexture();
  // The block wins over the argument, the argument over the material, and white stands in when
  // none has a texture. It is stored first, ahead of the textures that the properties name.
  texture = FirstOf(FindTexture(block, main), FirstOf(texture, material.FindTexture(main)));
  _textures.emplace_back(FirstOf(texture, &Texture::White()));
  ReadProperties(*shader, material, block);

  state.vectors.count = _vectors.size() - state.vectors.first;
  state.textures.count = _textures.size() - state.textures.first;
  _state = FindOrAdd(std::move(state));
}

// Values are stored in the order of the shader's properties, which is what tells them apart later.
// The block wins over the material, and the material over the default. Per-renderer vectors stay
// out of the state, so draws that differ only in them can share a batch; textures are always part
// of it.
void DrawQueue::ReadProperties(const Shader& shader, const Material& material, const PropertyBlock* block) {
  _perRendererValues.clear();
  for (const auto& [id, type, fallback, perRenderer] : shader.Properties()) {
    if (type == PropertyType::Texture) {
      Texture* texture = FirstOf(FindTexture(block, id), material.FindTexture(id));
      // A property without a texture gets one filled with its default color.
      _textures.emplace_back(texture ? texture
                                     : &Texture::Solid(Color{fallback.r, fallback.g, fallback.b, fallback.a}));
      continue;
    }
    const Vec4* value = block ? block->FindVector(id) : nullptr;
    if (!value) value = material.FindVector(id);
    (perRenderer ? _perRendererValues : _vectors).push_back(value ? *value : fallback);
  }
}

// The new state's values are the last ones stored, so they are dropped again when an equal state exists.
int DrawQueue::FindOrAdd(State state) {
  for (int i = static_cast<int>(_states.size()) - 1; i >= 0; --i) {
    if (!AreEqual(_states[i], state)) continue;
    _vectors.resize(state.vectors.first);
    _textures.resize(state.textures.first);
    return i;
  }
  _states.push_back(std::move(state));
  return static_cast<int>(_states.size()) - 1;
}

bool DrawQueue::AreEqual(const State& a, const State& b) const {
  return a.shader == b.shader && a.pass == b.pass && a.space == b.space && a.clip == b.clip &&
         AreEqualSlices(_textures, a.textures, b.textures) && AreEqualSlices(_vectors, a.vectors, b.vectors);
}

// Puts the triangles into a batch, unless no state is chosen or nothing of them would show.
void DrawQueue::Add(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Mat4* transform) {
  if (_state == kNone || indices.empty()) return;

  if (transform) {
    // The caller's vertices are read-only, so they are moved in a copy whose memory is used again.
    _transformed.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : _transformed) vertex.position = *transform * Vec4(vertex.position, 1);
    vertices = _transformed;
  }
  // The clip is the one that `Use` stored; a later `SetClip` has no effect until the next `Use`.
  const Rect covered = CoveredRect(BoundsAround(vertices)).Intersection(_states[_state].clip.value_or(kWholeView));
  // Written so that a NaN size is dropped as well as an empty one.
  if (!(covered.width > 0 && covered.height > 0)) return;

  Batch& batch = BatchFor(covered);
  // Indices count from the caller's first vertex and are shifted to the batch's: with 4 vertices
  // already there, index 2 becomes 6. This is read before the new vertices go in.
  const auto first = static_cast<uint32_t>(batch.vertices.size());
  for (const uint32_t index : indices) batch.indices.push_back(first + index);
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
  // Each vertex gets its own copy of the values, so a quad with one tint adds four. The count per
  // vertex stays the same within a batch, as its draws share a shader.
  for (size_t i = 0; i < vertices.size(); ++i) {
    for (const Vec4& value : _perRendererValues) batch.perRendererValues.push_back(value);
  }
}

Rect DrawQueue::CoveredRect(const Bounds& bounds) const {
  // With perspective, a box cannot be bounded this simply, so it counts as covering the whole
  // view.
  if (!IsAffine(_spaces[_space])) return kWholeView;

  const Bounds projected = TransformBounds(bounds, _spaces[_space]);
  return Rect::FromCorners(projected.min, projected.max);
}

// The earliest batch that will do, which leaves the most room for later draws to do likewise.
DrawQueue::Batch& DrawQueue::BatchFor(const Rect& covered) {
  const OverlapGrid::Area area = OverlapGrid::Cover(covered);
  // A draw may not go into a batch before the last one it overlaps, or it would end up beneath it.
  // That batch itself will do, since its triangles keep their order. Say batch 0 has state A and
  // batch 1 state B: a draw with A that overlaps only batch 0 joins it, but one that overlaps
  // batch 1 needs a new batch 2.
  int index = std::max(_overlaps.LastBatchIn(area), 0);
  while (index < _batchCount && _batches[index].state != _state) ++index;
  if (index == _batchCount) StartBatch();

  _overlaps.Mark(area, index);
  return _batches[index];
}

void DrawQueue::StartBatch() {
  // Growing the list may move the batches, so a reference from `BatchFor` holds only until the
  // next batch is started.
  if (_batchCount == std::ssize(_batches)) _batches.emplace_back();

  Batch& batch = _batches[_batchCount++];
  batch.state = _state;
  batch.vertices.clear();
  batch.perRendererValues.clear();
  batch.indices.clear();
}

}  // namespace engine
