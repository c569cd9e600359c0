/*
 * Builds meshes from model text, from other meshes or from arrays. A mesh has one list of
 * vertices, and each sub-mesh is a list of indices into it, three a triangle. SetPositions must
 * come before the other setters, as it fixes the number of vertices and clears the triangles.
 * Whatever sets positions must end with UpdateBounds, or the bounds go stale.
 */
#include "engine/render/Mesh.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/WordReader.h"

namespace engine {
namespace {

// The lists that the faces of a model file point into.
struct ModelLists {
  std::vector<Vertex> points;
  std::vector<Vec2> uvs;
};

Vertex ReadPoint(WordReader& line) {
  Vertex point;
  // Items in braces are evaluated from left to right, so x, y and z are read in that order.
  // Arguments in parentheses would not promise this.
  point.position = {line.Number(), line.Number(), line.Number()};
  if (line.AtNumber()) point.color = Color{line.Number(), line.Number(), line.Number()};
  return point;
}

// Reads the digits at the front and stops at the first other character, so "7/3/1" gives 7.
// Numbers count from 1. Without digits, or with a minus sign, the number stays 0 and is out of
// range.
template <class T>
const T& ItemNumbered(std::string_view digits, const std::vector<T>& list, const WordReader& line) {
  size_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (number < 1 || number > list.size()) line.Fail("index out of range");
  return list[number - 1];
}

// A corner is "point", "point/uv", "point/uv/normal" or "point//normal".
Vertex ReadCorner(WordReader& line, const ModelLists& lists) {
  const std::string_view word = line.Word();
  Vertex corner = ItemNumbered(word, lists.points, line);

  const size_t slash = word.find('/');
  // "7/3/1" takes its UV from "3/1", which reads as 3. "7//1" has none and keeps the UV of the
  // point.
  if (slash != std::string_view::npos && !word.substr(slash).starts_with("//")) {
    corner.uv = ItemNumbered(word.substr(slash + 1), lists.uvs, line);
  }
  return corner;
}

}  // namespace

Ref<Mesh> Mesh::Parse(std::string_view text) {
  try {
    Ref<Mesh> mesh = MakeRef<Mesh>();
    mesh->ReadModel(text);
    return mesh;
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("Damaged model: {}", error.what()));
    return MakeRef<Mesh>();
  }
}

void Mesh::ReadModel(std::string_view text) {
  ModelLists lists;
  // Faces go into the last list, so one must be there before the first face.
  _subMeshes.emplace_back();
  for (WordReader& line : WordReader::Lines(text)) {
    if (line.Accept("v")) {
      lists.points.push_back(ReadPoint(line));
    } else if (line.Accept("vt")) {
      lists.uvs.push_back({line.Number(), line.Number()});
    } else if (line.Accept("usemtl") && !_subMeshes.back().empty()) {
      // Reached only when the current list has triangles, so a usemtl before the first face opens
      // no second list.
      _subMeshes.emplace_back();
    } else if (line.Accept("f")) {
      const auto first = static_cast<uint32_t>(_vertices.size());
      while (!line.AtEnd()) _vertices.push_back(ReadCorner(line, lists));
      // Splits the face into a fan around its first corner. Four corners from vertex 4 on give 4,
      // 5, 6 and 4, 6, 7. Fewer than three corners give no triangle.
      for (uint32_t i = first + 2; i < _vertices.size(); ++i) {
        _subMeshes.back().insert(_subMeshes.back().end(), {first, i - 1, i});
      }
    }
  }
  UpdateBounds();
}

Ref<Mesh> Mesh::Combine(std::span<const Placed> parts, bool mergeSubMeshes) {
  Ref<Mesh> combined = MakeRef<Mesh>();
  for (const auto& [mesh, transform] : parts) {
    // Opens one list for all parts or one for each part. Either way the sub-meshes within a part
    // are joined.
    if (!mergeSubMeshes || combined->_subMeshes.empty()) combined->_subMeshes.emplace_back();

    // Indices move up by the vertices already there: after a part with 4 vertices, index 2 becomes
    // 6.
    const auto first = static_cast<uint32_t>(combined->_vertices.size());
    for (const std::vector<uint32_t>& triangles : mesh->_subMeshes) {
      for (const uint32_t index : triangles) combined->_subMeshes.back().push_back(first + index);
    }
    for (const Vertex& vertex : mesh->_vertices) {
      combined->_vertices.push_back({transform * Vec4(vertex.position, 1), vertex.uv, vertex.color});
    }
  }
  combined->UpdateBounds();
  return combined;
}

Mesh& Mesh::UnitQuad() {
  static const Ref<Mesh> quad = [] {
    Ref<Mesh> mesh = MakeRef<Mesh>();
    const Quad corners = MakeQuad(Vec2(-0.5f), Vec2(0.5f));
    mesh->SetName("Quad");
    mesh->_vertices.assign(corners.begin(), corners.end());
    mesh->_subMeshes.emplace_back(kQuadIndices.begin(), kQuadIndices.end());
    mesh->UpdateBounds();
    return mesh;
  }();
  return *quad;
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
  _subMeshes.clear();
  _vertices.assign(positions.size(), Vertex());
  for (size_t i = 0; i < positions.size(); ++i) _vertices[i].position = positions[i];
  UpdateBounds();
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
  // Too many values throw at the first one without a vertex; too few leave the other vertices as
  // they were.
  for (size_t i = 0; i < uvs.size(); ++i) _vertices.at(i).uv = uvs[i];
}

void Mesh::SetColors(std::span<const Color> colors) {
  for (size_t i = 0; i < colors.size(); ++i) _vertices.at(i).color = colors[i];
}

void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(_vertices); };
  // Checks everything before changing anything, so a throw leaves the mesh as it was.
  if (subMesh < 0 || indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)) {
    throw std::out_of_range("the triangles do not fit the mesh");
  }
  // Skipped sub-meshes become empty lists: setting sub-mesh 2 of a mesh with none makes three.
  if (subMesh >= SubMeshCount()) _subMeshes.resize(subMesh + 1);
  _subMeshes[subMesh].assign(indices.begin(), indices.end());
}

void Mesh::UpdateBounds() {
  _bounds = BoundsAround(_vertices);
}

}  // namespace engine
