/*
 * Drives one lamp's halo through a slot of SceneLightData. Enabling starts it at radius 0, each
 * night-time update enlarges and posts it, and disabling frees the slot. Binding needs both an
 * enabled component and a sprite, so it is tried from OnEnable() and from SetArgsData(), and
 * whichever comes second succeeds.
 */
#include "game/effects/lighting/GNightPointLight.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/map/model/MapCommon.h"

namespace Tessel {
namespace {

const ComponentType<GNightPointLight> kType("GNightPointLight");

constexpr float kGrowthPerFrame = 10;
constexpr float kLampColorCode = 0.99f;

}  // namespace

void GNightPointLight::Describe(Fields& fields) {
  fields.Add("m_radius", m_radius);
  fields.Add("m_gridRadius", m_gridRadius);
}

void GNightPointLight::SetArgsData(Object* sprite) {
  _argsData = sprite;
  BindToOutSide();
}

void GNightPointLight::BindToOutSide() {
  if (IsActiveAndEnabled() && _argsData) SceneLightData::OnBindLight(*this);
}

void GNightPointLight::OnEnable() {
  GoOut();
  BindToOutSide();
}

void GNightPointLight::OnUpdate() {
  if (!MapCommon::ScreenNightActive || !_argsData) return;

  GenCurrRadius();
  _lightIndex = Post(_currRadius);
}

void GNightPointLight::OnDisable() {
  GoOut();
  SceneLightData::UnRegPointLight(*this);
}

void GNightPointLight::GenCurrRadius() {
  // A radius of 30 is reached as 10, 20, 30; one of 25 as 10, 20, 30 and then 25.
  _currRadius = _currRadius < m_radius ? _currRadius + kGrowthPerFrame : m_radius;
}

void GNightPointLight::GoOut() {
  // Has to come before the index is forgotten, which tells postLightInfo() what to free.
  if (_lightIndex != SceneLightData::kNoSlot) Post(/*radius=*/0);
  _lightIndex = SceneLightData::kNoSlot;
  _currRadius = 0;
}

int GNightPointLight::Post(float radius) const {
  const Vec3 place = GetNode().Position();
  return SceneLightData::postLightInfo(_lightIndex, _lightSign, place.x, place.y, kLampColorCode, radius);
}

}  // namespace Tessel
