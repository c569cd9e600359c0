/*
 * Replaces the renderers of several children with one combined mesh on the group's own node. It
 * does so once, at the start, and only if there are at least three children of which two qualify;
 * otherwise the children keep drawing themselves.
 */
#include "game/map/view/meshes/BatchGroup.h"

#include <glm/matrix.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<BatchGroup> kType("BatchGroup");

constexpr int kMinChildren = 3;
constexpr int kMinMeshes = 2;

}  // namespace

void BatchGroup::Describe(Fields& fields) {
  fields.Add("combineMesh", CombineMesh);
}

void BatchGroup::OnStart() {
  if (GetNode().ChildCount() < kMinChildren) return;

  const std::vector<Handle<MeshRenderer>> children = QualifyingChildren();
  if (Count(children) < kMinMeshes) return;

  const Mat4 worldToGroup = glm::inverse(GetNode().LocalToWorld());
  std::vector<Mesh::Placed> parts;
  for (const Handle<MeshRenderer>& child : children) {
    // Goes from the child's space to the world and on into the group's, so the parts stay in place
    // when the group is moved, turned or scaled.
    parts.push_back({child->GetMesh(), worldToGroup * child->GetNode().LocalToWorld()});
    child->GetNode().SetActive(false);
  }

  const Handle<MeshRenderer> renderer = GetNode().GetOrAddComponent<MeshRenderer>();
  renderer->SetMesh(Mesh::Combine(parts, CombineMesh));
  renderer->GetMesh()->SetName("combineMesh");
  // One material entry for each sub-mesh: five separate parts need five, a single merged one needs
  // one.
  renderer->SetSharedMaterials(std::vector(CombineMesh ? 1 : parts.size(), children.front()->SharedMaterial()));
}

std::vector<Handle<MeshRenderer>> BatchGroup::QualifyingChildren() const {
  std::vector<Handle<MeshRenderer>> found;
  for (const Ref<Node>& child : GetNode().Children()) {
    const Handle<MeshRenderer> renderer = child->GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh() || renderer->SharedMaterials().size() != 1) continue;

    const Ref<Material> material = renderer->SharedMaterial();
    // The first child that fits decides the material. Names are compared, so separate copies of
    // equal name also match, and all are drawn with the first child's.
    if (material && (found.empty() || material->Name() == found.front()->SharedMaterial()->Name()))
      found.push_back(renderer);
  }
  return found;
}

}  // namespace Tessel
