#pragma once

#include "game/effects/controllers/BaseCtrl.h"
#include "game/effects/lighting/SceneLightData.h"

namespace Tessel {

// A lamp in a map object's template. At night its halo grows to full size, and the objects around it brighten.
class GNightPointLight : public BaseCtrl {
 public:
  // The map sprite that carries it. It stays dark without one.
  Handle<Object> ArgsData() const { return _argsData; }
  void SetArgsData(Object* sprite);
  void BindToOutSide();

  void Describe(Fields& fields) override;

  float m_radius = 30;   // Of the halo, in map pixels.
  int m_gridRadius = 6;  // Of the brightening, in cells.

 private:
  void OnCreate() override { _lightSign = SceneLightData::applyLightSign(); }
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void GenCurrRadius();
  void GoOut();
  int Post(float radius) const;

  Handle<Object> _argsData;
  int _lightIndex = SceneLightData::kNoSlot;
  int _lightSign = 0;
  float _currRadius = 0;
};

}  // namespace Tessel
