#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/map/view/celleffects/MCellEmitter.h"
#include "game/map/view/celleffects/MEffectCellFactory.h"

namespace Tessel {

// Wisps of cloud or sand that drift over the whole map. It is set up in a template and runs by itself; all settings
// but the switch and the type are read when it starts.
class MTopEffect : public Component {
 public:
  Ref<MEffectCell> appendCell(TopEffectType efttype, const CellFlight& flight);
  bool Active() const { return _active; }
  Handle<Node> DisplayTransform() const { return &GetNode(); }
  void Describe(Fields& fields) override;

  bool m_Active = false;
  TopEffectType m_EffectType = TopEffectType::None;
  Color m_CellColor;
  float m_CountPerSec = 1;
  float m_MinSpeed = 0.8f;
  float m_MaxSpeed = 1.2f;
  float m_MinScale = 1;
  float m_MaxScale = 1;
  float m_MinAlpha = 1;
  float m_MaxAlpha = 1;
  float m_FlyDistance = 20;
  float m_FlyDirection = 0;
  float m_EmitterSize = 0;
  float m_EmitOffsetX = 0;
  float m_EmitOffsetY = 0;
  std::vector<Ref<Sprite>> m_Sprites;  // Sand uses the first; clouds are pieces of the fog.
  std::vector<Ref<Material>> m_Materials;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;
  void _refreshStatus();
  void BuildEmitter();
  void reset();
  Ref<Sprite> _applyEffectSprite(TopEffectType type) const;
  Ref<Material> _applyEffectMaterial(TopEffectType type) const;

  std::vector<Ref<MEffectCell>> _cellList;
  MEffectCellFactory _cellFactory;
  std::optional<MCellEmitter> _emitter;
  TopEffectType _curEffectType = TopEffectType::None;
  Handle<Node> _effectPoolObj;
  bool _active = false;
};

}  // namespace Tessel
