#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/OverlapGrid.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Where a queue draws, and how.
struct View {
  Mat4 viewProjection;
  Ref<RenderTexture> target;  // empty for the screen
  Vec2 targetSize;
  Ref<Shader> replacementShader;  // draws everything in place of the materials' own shaders
  bool invertCulling = false;
  bool clearDepth = false;  // put off until a pass needs depth, which most frames never do
};

// Collects triangles back to front and draws them in as few calls as give the same picture. Values are read when `Use`
// is called, so a material may be changed afterwards. Its memory is kept from one `Begin` to the next.
class DrawQueue {
 public:
  void Begin(View view);
  // Sends all that was added to the GPU. Returns the number of draw calls.
  int Flush();

  const View& GetView() const { return _view; }
  // Changes the target, also of what was already added.
  void Redirect(Ref<RenderTexture> target, Vec2 size);

  // The following positions, also as shaders see them, are in the space that this matrix takes to the world.
  void SetSpace(const Mat4& spaceToWorld);
  // Nothing is drawn outside this rectangle of the current space.
  void SetClip(const std::optional<Rect>& clip);
  // Back to world space and no clip, as every drawable starts.
  void ResetSpaceAndClip();

  // Chooses what the following triangles are drawn with; call it after `SetSpace` and `SetClip`. `texture` stands in
  // for the material's main texture, and `block` overrides both.
  void Use(const Material& material, Texture* texture = nullptr, const PropertyBlock* block = nullptr, int pass = 0);

  // `transform` takes the vertices to the current space. Pass what lies close together, such as one widget.
  void Add(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Mat4* transform = nullptr);
  void AddQuad(const Quad& quad, const Mat4* transform = nullptr) { Add(quad, kQuadIndices, transform); }

 private:
  static constexpr int kNone = -1;

  struct Slice {
    size_t first = 0;
    size_t count = 0;
  };

  // All that must be equal for two draws to share a call.
  struct State {
    Ref<Shader> shader;
    int pass = 0;
    size_t space = 0;
    std::optional<Rect> clip;  // in clip space
    Slice vectors;
    Slice textures;
  };

  struct Batch {
    int state = kNone;
    std::vector<Vertex> vertices;
    std::vector<Vec4> perRendererValues;  // the same number for each vertex
    std::vector<uint32_t> indices;
  };

  void ReadProperties(const Shader& shader, const Material& material, const PropertyBlock* block);
  int FindOrAdd(State state);
  bool AreEqual(const State& a, const State& b) const;
  Rect CoveredRect(const Bounds& bounds) const;
  Batch& BatchFor(const Rect& covered);
  void StartBatch();

  void FindCoveringBatches();
  int MarkCovered();
  bool Draw(const Batch& batch, bool opaqueOnly = false);
  static size_t KeywordsOf(const Batch& batch, const Shader& shader);
  void Apply(const PassState& pass, const std::optional<Rect>& clip);
  void Upload(const Batch& batch);

  View _view;
  std::vector<Mat4> _spaces;  // each to clip space; the first is the world
  size_t _space = 0;
  std::optional<Rect> _clip;

  std::vector<State> _states;
  std::vector<Vec4> _vectors;
  std::vector<Ref<Texture>> _textures;
  int _state = kNone;
  std::vector<Vec4> _perRendererValues;

  std::vector<Batch> _batches;
  int _batchCount = 0;
  OverlapGrid _overlaps;
  std::vector<int> _covering;  // the batches whose shaders cover what was drawn before, in order
  std::vector<Vertex> _transformed;

  GpuObject _vertexArray{GpuObject::Kind::VertexArray};
  GpuObject _vertexBuffer{GpuObject::Kind::Buffer};
  GpuObject _perRendererBuffer{GpuObject::Kind::Buffer};
  GpuObject _indexBuffer{GpuObject::Kind::Buffer};
};

}  // namespace engine
