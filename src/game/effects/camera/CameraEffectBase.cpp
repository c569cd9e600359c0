#include "game/effects/camera/CameraEffectBase.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"

namespace Tessel {

void CameraEffectBase::InitEffectParams() {
  if (!_effectShader) _effectShader = Shader::Find(_shaderPath);
  if (CheckSupport() && !_applyMat) _applyMat = Material::Create(_effectShader);
}

bool CameraEffectBase::CheckSupport() {
  const bool isSupported = _effectShader && _effectShader->IsSupported();
  if (!isSupported) SetEnabled(false);
  return isSupported;
}

bool CameraEffectBase::ActiveEffectOperator(const std::string& opName, EffectOpBase::OpType opType,
                                            EffectOpBase::Delegate operatorDelegate, const EffectOpParams& eoParam) {
  Ref<EffectOpBase> operation = ValueOr(_effectOperators, opName);
  if (!operation) operation = EffectOpBase::CreatePEOObj(opType);
  if (!operation) return false;

  _effectOperators[opName] = operation;
  operation->SetOperatorDelegate(std::move(operatorDelegate));
  operation->ApplyParams(eoParam);
  operation->Reset();
  operation->Start();
  return true;
}

void CameraEffectBase::OnUpdate() {
  for (size_t i = 0; i < _effectOperators.size(); ++i) _effectOperators.nth(i)->second->UpdateOperatorProcess();
}

void CameraEffectBase::OnRenderImage(RenderTexture& source, RenderTexture* target) {
  InitEffectParams();
  if (!_applyMat) return Rendering::Blit(source, target);

  Apply(source, target, *_applyMat);
}

}  // namespace Tessel
