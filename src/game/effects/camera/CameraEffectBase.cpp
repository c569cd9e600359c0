/*
 * Prepares an effect's shader and material and sends the camera's picture through them, or copies
 * it unchanged when there is no material. Set-up runs at start and again before each picture, but
 * makes only what is missing. Derived classes give the shader's name and the drawing, while named
 * operations, advanced on update, call back to change the strength.
 */
#include "game/effects/camera/CameraEffectBase.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"

namespace Tessel {

void CameraEffectBase::InitEffectParams() {
  // The path must be stored before CreateShaders looks it up, and the shader found before the
  // material is made.
  SetShaderPath();
  InitRegistRejectEffectType();
  CreateShaders(ShaderPath);
  CheckSupport();
  CreateMaterials();
}

void CameraEffectBase::CreateShaders(const std::string& shaderPath) {
  if (!EffectShader) EffectShader = Shader::Find(shaderPath);
}

void CameraEffectBase::CreateMaterials() {
  if (!ApplyMat && EffectShader) ApplyMat = Material::Create(EffectShader);
}

bool CameraEffectBase::Supported() const {
  return EffectShader && EffectShader->IsSupported();
}

bool CameraEffectBase::CheckSupport() {
  const bool isSupported = Supported();
  if (!isSupported) SetEnabled(false);
  return isSupported;
}

bool CameraEffectBase::ActiveEffectOperator(const std::string& opName, EffectOpBase::OpType opType,
                                            EffectOpBase::Delegate operatorDelegate, const EffectOpParams& eoParam) {
  // A known name keeps its operation, so opType counts only for a new one.
  Ref<EffectOpBase> operation = ValueOr(EffectOperators, opName);
  if (!operation) operation = EffectOpBase::CreatePEOObj(opType);
  if (!operation) return false;

  EffectOperators[opName] = operation;
  operation->SetOperatorDelegate(std::move(operatorDelegate));
  operation->ApplyParams(eoParam);
  // The restart comes last, so that it runs with the new delegate and parameters.
  operation->Reset();
  operation->Start();
  return true;
}

void CameraEffectBase::OnUpdate() {
  // Going by index and reading the size each time lets a callback add an operation without
  // invalidating an iterator.
  for (size_t i = 0; i < EffectOperators.size(); ++i) EffectOperators.nth(i)->second->UpdateOperatorProcess();
}

void CameraEffectBase::OnRenderImage(RenderTexture& source, RenderTexture* target) {
  InitEffectParams();
  if (!ApplyMat) return Rendering::Blit(source, target);

  Apply(source, target, *ApplyMat);
}

}  // namespace Tessel
