#include "game/effects/controllers/EffectItem.h"

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

const ComponentType<EffectItem> kType("EffectItem");

}  // namespace

void EffectItem::Dispose() {
  Node& node = GetNode();
  node.Destroy();
  node.SetParent(nullptr);
}

void EffectItem::OnUpdate() {
  if (_time <= 0) return;

  _time -= Clock::DeltaTime();
  if (_time <= 0) Dispose();
}

// It stays with its parent until the frame ends: the parent may be going through its children right now.
void EffectItem::OnDisable() {
  GetNode().Destroy();
}

}  // namespace Tessel
