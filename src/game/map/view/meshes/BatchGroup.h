#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace Tessel {

// When it starts, merges the meshes of those of its children that share a material into one of its own.
class BatchGroup : public Component {
 public:
  void Describe(Fields& fields) override;

  bool CombineMesh = false;  // Into one sub-mesh, instead of one for each child.

 protected:
  void OnStart() override;

 private:
  std::vector<Handle<MeshRenderer>> QualifyingChildren() const;
};

}  // namespace Tessel
