/*
 * Runs a stream of wisps from its settings. Each frame first brings the running state in line with
 * the switch and the type, then lets the emitter add cells through `appendCell`, moves all cells
 * and returns the finished ones to the factory. `_active` is what runs and `m_Active` what is
 * wanted; `reset` is the one way down, for switching off, a change of type and destruction alike.
 */
#include "game/map/view/celleffects/MTopEffect.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "game/framework/core/VirtualTime.h"
#include "game/map/model/MapHelper.h"

namespace Tessel {
namespace {

const ComponentType<MTopEffect> kType("MTopEffect");

}  // namespace

void MTopEffect::Describe(Fields& fields) {
  fields.Add("active", m_Active);
  fields.AddEnum("type", m_EffectType, {"none", "cloud", "sand"});
  fields.Add("color", m_CellColor);
  fields.Add("countPerSec", m_CountPerSec);
  fields.Add("minSpeed", m_MinSpeed);
  fields.Add("maxSpeed", m_MaxSpeed);
  fields.Add("minScale", m_MinScale);
  fields.Add("maxScale", m_MaxScale);
  fields.Add("minAlpha", m_MinAlpha);
  fields.Add("maxAlpha", m_MaxAlpha);
  fields.Add("flyDistance", m_FlyDistance);
  fields.Add("flyDirection", m_FlyDirection);
  fields.Add("emitterSize", m_EmitterSize);
  fields.Add("emitOffsetX", m_EmitOffsetX);
  fields.Add("emitOffsetY", m_EmitOffsetY);
  fields.Add("sprites", m_Sprites);
  fields.Add("materials", m_Materials);
}

void MTopEffect::OnCreate() {
  _effectPoolObj = Node::Create("eft_pool", &GetNode());
}

void MTopEffect::OnDestroy() {
  // Goes first, while the pool's root still exists, so that the factory can destroy the cells'
  // nodes along with it.
  reset();
  if (_effectPoolObj) _effectPoolObj->DestroyNow();
}

void MTopEffect::OnUpdate() {
  _refreshStatus();
  if (!_active || !_emitter) return;

  // Emitting before the loop gives new cells their first update in this same frame, which puts
  // them in their place.
  _emitter->onFrame(VirtualTime::CurTime, VirtualTime::Delta);
  // Finished cells go to the pool here but leave the list only after the loop, so the iteration
  // stays valid. A cell that got no sprite was never active and goes back in the same pass.
  for (const Ref<MEffectCell>& cell : _cellList) {
    cell->update(VirtualTime::CurTime, VirtualTime::Delta);
    if (!cell->Active) _cellFactory.reclaimCell(cell.Get());
  }
  std::erase_if(_cellList, [](const Ref<MEffectCell>& cell) { return !cell->Active; });
}

void MTopEffect::_refreshStatus() {
  if (m_Active != _active) {
    if (_active) reset();
    _active = m_Active;
    if (_active) _cellFactory.init(*_effectPoolObj);
  }

  // This leaves the effect off until the next frame switches it on again.
  if (_active && (m_EffectType != _curEffectType || !_emitter)) {
    // Has to come before `BuildEmitter`, since it throws the emitter away too. On a fresh start
    // the first frame gets here with no emitter and builds one; the second opens the pool again
    // and begins to emit.
    reset();
    BuildEmitter();
  }
}

void MTopEffect::BuildEmitter() {
  _curEffectType = m_EffectType;
  // A type of `None` emits clouds, while `_curEffectType` keeps the setting as it is; otherwise
  // the comparison in `_refreshStatus` would rebuild the emitter again and again.
  _emitter.emplace(*this, m_EffectType == TopEffectType::SandStream ? m_EffectType : TopEffectType::Cloud);
  _emitter->setCellAlpha(m_MinAlpha, m_MaxAlpha);
  _emitter->setRotation(m_FlyDirection);
  _emitter->setEmitCountPerSecond(m_CountPerSec);
  _emitter->setEmitSpeed(m_MinSpeed, m_MaxSpeed);
  _emitter->setFlyDistance(m_FlyDistance);
  _emitter->setCellScale(m_MinScale, m_MaxScale);
  _emitter->setCellColor(m_CellColor);
  _emitter->setEmitterSize(m_EmitterSize);
  _emitter->setEmitOffset(m_EmitOffsetX, m_EmitOffsetY);
  _emitter->beginEmit();
}

void MTopEffect::reset() {
  _active = false;
  if (_emitter) _emitter->dispose();
  _emitter.reset();
  _cellFactory.dispose(std::exchange(_cellList, {}));
}

Ref<MEffectCell> MTopEffect::appendCell(TopEffectType efttype, const CellFlight& flight) {
  Ref<MEffectCell> cell = _cellFactory.applyCell(efttype);
  cell->initCell(_applyEffectSprite(efttype), _applyEffectMaterial(efttype), flight, GetNode());
  _cellList.push_back(cell);
  return cell;
}

Ref<Sprite> MTopEffect::_applyEffectSprite(TopEffectType type) const {
  return type == TopEffectType::SandStream ? ElementOr(m_Sprites, 0) : MapHelper::getRandCloudSprite(-1);
}

Ref<Material> MTopEffect::_applyEffectMaterial(TopEffectType type) const {
  return type == TopEffectType::None ? nullptr : ElementOr(m_Materials, 0);
}

}  // namespace Tessel
