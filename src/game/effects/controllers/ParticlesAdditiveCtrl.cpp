/*
 * Writes the tween colour to "_RenderColor" and keeps the other values already on the renderer.
 */
#include "game/effects/controllers/ParticlesAdditiveCtrl.h"

namespace Tessel {
namespace {

const ComponentType<ParticlesAdditiveCtrl> kType("ParticlesAdditiveCtrl");

}  // namespace

void ParticlesAdditiveCtrl::WriteState(PropertyBlock& block) const {
  block.SetColor("_RenderColor", TweenColor());
}

}  // namespace Tessel
