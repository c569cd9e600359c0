// The half of the queue that talks to GL.
#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/DrawQueue.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor, kFirstPerRenderer };
constexpr int kLargestStencilValue = 255;
static_assert(kFirstPerRenderer == ShaderSource::kFirstPerRendererLocation);

void Switch(GLenum capability, bool isOn) {
  if (isOn) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

void ApplyBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::None);
  switch (mode) {
    case BlendMode::None: break;
    case BlendMode::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
  }
}

void ApplyScissor(const Rect& clip, Vec2 targetSize) {
  const auto toPixels = [&](Vec2 point) {
    return glm::round((glm::clamp(point, -1.0f, 1.0f) + 1.0f) / 2.0f * targetSize);
  };
  const Vec2 min = toPixels(clip.Min());
  const Vec2 size = toPixels(clip.Max()) - min;
  glScissor(ToInt(min.x), ToInt(min.y), ToInt(size.x), ToInt(size.y));
}

bool ScreenHasStencil() {
  static const bool hasStencil = [] {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits > 0;
  }();
  return hasStencil;
}

// Leaves out what lies under the covering batches from `rank` on, which the stencil numbers from 1.
void HideUnder(size_t rank) {
  Switch(GL_STENCIL_TEST, rank > 0);
  if (rank > 0) glStencilFunc(GL_GREATER, static_cast<GLint>(rank), kLargestStencilValue);
}

template <class T>
void Fill(GLenum kind, GpuObject& buffer, const std::vector<T>& data) {
  glBindBuffer(kind, buffer.Name());
  glBufferData(kind, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void PointAt(GLuint attribute, GLint size, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, size, type, /*normalized=*/type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the buffer as a pointer.
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

int DrawQueue::Flush() {
  int drawCalls = 0;
  if (_batchCount > 0) {
    RenderTexture::SetTarget(_view.target.Get(), _view.targetSize);
    glBindVertexArray(_vertexArray.Name());
    glFrontFace(_view.invertCulling ? GL_CCW : GL_CW);
    FindCoveringBatches();
    if (!_covering.empty()) drawCalls += MarkCovered();

    // A covering batch has drawn its opaque pixels already, so it too is hidden where it is opaque itself.
    size_t nextCovering = 0;
    for (int i = 0; i < _batchCount; ++i) {
      while (nextCovering < _covering.size() && _covering[nextCovering] < i) ++nextCovering;
      if (!_covering.empty()) HideUnder(nextCovering < _covering.size() ? nextCovering + 1 : 0);
      drawCalls += Draw(_batches[i]);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
  }
  Begin({});
  return drawCalls;
}

// Only on the screen, which has a stencil, only where the blend leaves nothing of what was there, and only without
// depth, as the opaque pixels are drawn before what lies under them.
void DrawQueue::FindCoveringBatches() {
  _covering.clear();
  if (_view.target || !ScreenHasStencil()) return;

  for (int i = 0; i < _batchCount && _covering.size() < kLargestStencilValue; ++i) {
    const State& state = _states[_batches[i].state];
    const PassState& pass = state.shader->Program(state.pass).State();
    const bool leavesNothing = pass.blend == BlendMode::Alpha || pass.blend == BlendMode::None;
    if (pass.covers && leavesNothing && pass.depth == DepthMode::Off) _covering.push_back(i);
  }
}

// Draws the pixels where each covering batch is opaque and numbers them, the later batch winning. An opaque pixel does
// not depend on what was there, so it may come first.
int DrawQueue::MarkCovered() {
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(kLargestStencilValue);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);

  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  int drawCalls = 0;
  for (size_t i = 0; i < _covering.size(); ++i) {
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(i + 1), kLargestStencilValue);
    drawCalls += Draw(_batches[_covering[i]], /*opaqueOnly=*/true);
  }
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  return drawCalls;
}

bool DrawQueue::Draw(const Batch& batch, bool opaqueOnly) {
  const State& state = _states[batch.state];
  const DrawValues values{_spaces[state.space], _view.targetSize,
                          std::span(_vectors).subspan(state.vectors.first, state.vectors.count),
                          std::span(_textures).subspan(state.textures.first, state.textures.count)};
  const size_t keywords = KeywordsOf(batch, *state.shader);
  ShaderProgram& program =
      opaqueOnly ? state.shader->OpaqueOnlyProgram(state.pass, keywords) : state.shader->Program(state.pass, keywords);
  if (!program.Use(values)) return false;

  Apply(program.State(), state.clip);
  Upload(batch);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
  return true;
}

// The keywords whose properties are not zero for some vertex of the batch.
size_t DrawQueue::KeywordsOf(const Batch& batch, const Shader& shader) {
  if (batch.vertices.empty()) return 0;

  size_t keywords = 0;
  const size_t perVertex = batch.perRendererValues.size() / batch.vertices.size();
  for (size_t i = 0; i < shader.Keywords().size(); ++i) {
    const int index = shader.Keywords()[i].perRendererIndex;
    if (index < 0 || static_cast<size_t>(index) >= perVertex) continue;
    for (size_t value = index; value < batch.perRendererValues.size(); value += perVertex) {
      if (batch.perRendererValues[value] == Vec4(0)) continue;
      keywords |= size_t{1} << i;
      break;
    }
  }
  return keywords;
}

void DrawQueue::Apply(const PassState& pass, const std::optional<Rect>& clip) {
  if (pass.depth != DepthMode::Off && std::exchange(_view.clearDepth, false)) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  Switch(GL_DEPTH_TEST, pass.depth != DepthMode::Off);
  glDepthMask(pass.depth == DepthMode::Write);
  glDepthFunc(GL_LEQUAL);

  Switch(GL_CULL_FACE, pass.cull != CullMode::None);
  glCullFace(pass.cull == CullMode::Front ? GL_FRONT : GL_BACK);

  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (clip) ApplyScissor(*clip, _view.targetSize);
  ApplyBlend(pass.blend);
}

void DrawQueue::Upload(const Batch& batch) {
  Fill(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, batch.indices);
  Fill(GL_ARRAY_BUFFER, _vertexBuffer, batch.vertices);
  PointAt(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  PointAt(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  PointAt(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

  const size_t perVertex = batch.perRendererValues.size() / batch.vertices.size();
  if (perVertex > 0) Fill(GL_ARRAY_BUFFER, _perRendererBuffer, batch.perRendererValues);
  for (GLuint i = 0; i < ShaderSource::kMaxPerRendererProperties; ++i) {
    if (i < perVertex) {
      PointAt(kFirstPerRenderer + i, 4, GL_FLOAT, perVertex * sizeof(Vec4), i * sizeof(Vec4));
    } else {
      glDisableVertexAttribArray(kFirstPerRenderer + i);
    }
  }
}

}  // namespace engine
