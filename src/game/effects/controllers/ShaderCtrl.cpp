/*
 * Builds a property block from the parameters and the subclass's own state, and hands it to the
 * renderer.
 */
#include "game/effects/controllers/ShaderCtrl.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Tessel {

void ShaderCtrl::Play() {
  Renderer* renderer = GetNode().FindComponent<Renderer>();
  if (!renderer) return;

  _block.Clear();
  if (_others == Others::Kept) _block = renderer->GetPropertyBlock();
  _parameters.WriteTo(_block);
  // Written last, so it wins over a parameter with the same property.
  WriteState(_block);
  renderer->SetPropertyBlock(_block);
}

}  // namespace Tessel
