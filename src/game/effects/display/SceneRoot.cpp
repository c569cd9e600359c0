/*
 * Exposes the scene's numeric settings as named fields of the root component. The scene's name and
 * both lightmap settings are not among them and are reached through Options() alone.
 */
#include "game/effects/display/SceneRoot.h"

#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<SceneRoot> kType("SceneRoot");

}  // namespace

void SceneRoot::Describe(Fields& fields) {
  fields.Add("GroundAltitude", _options.GroundAltitude);
  fields.Add("SceneId", _options.SceneId);
  fields.Add("SkyBoxIndex", _options.SkyBoxIndex);
  fields.Add("MapOffsetX", _options.MapOffsetX);
  fields.Add("MapOffsetY", _options.MapOffsetY);
  fields.Add("MapWidth", _options.MapWidth);
  fields.Add("MapHeight", _options.MapHeight);
}

}  // namespace Tessel
