#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/effects/camera/EffectOps.h"

namespace Tessel {

enum class CameraEffectTypes { CET_BLOOM, CET_BLUR, CET_GRAY, CET_COUNT };

// Reworks its camera's finished picture through one shader, with a strength that timed operations can drive.
class CameraEffectBase : public CameraEffect {
 public:
  // Names the shader, finds it and makes the material. Without them the effect switches itself off.
  void InitEffectParams();
  bool CheckSupport();
  void EnableEffect(bool enable) { SetEnabled(enable); }
  bool IsEnable() const { return IsEnabled(); }

  // The effects that the manager switches off when it switches this one on; all, from every set-up on.
  int RejectFlag() const { return RejectEffectFlag; }
  void RegistRejectEffectType(CameraEffectTypes type) { RejectEffectFlag |= Bit(type); }
  void UnRegistRejectEffectType(CameraEffectTypes type) { RejectEffectFlag &= ~Bit(type); }
  bool bRejectWith(CameraEffectTypes type) const { return RejectEffectFlag & Bit(type); }

  // A name that is in use restarts its operation.
  bool ActiveEffectOperator(const std::string& opName, EffectOpBase::OpType opType,
                            EffectOpBase::Delegate operatorDelegate, const EffectOpParams& eoParam);
  virtual void OnTimeOpProcess(float process) = 0;

  void OnRenderImage(RenderTexture& source, RenderTexture* target) final;

  Ref<Shader> EffectShader;
  Ref<Material> ApplyMat;
  std::string ShaderPath;
  OrderedMap<std::string, Ref<EffectOpBase>> EffectOperators;
  int RejectEffectFlag = -1;

 protected:
  // Stores the name of the effect's shader in ShaderPath.
  virtual void SetShaderPath() = 0;
  virtual void InitRegistRejectEffectType() { RejectEffectFlag = -1; }
  virtual void ReleaseMat() { ApplyMat = nullptr; }

  void OnStart() override { InitEffectParams(); }
  virtual void Apply(RenderTexture& source, RenderTexture* target, Material& material) = 0;

  static int Bit(CameraEffectTypes type) { return 1 << static_cast<int>(type); }

 private:
  void CreateShaders(const std::string& shaderPath);
  void CreateMaterials();
  bool Supported() const;

  void OnUpdate() override;
  void OnQuit() override { ReleaseMat(); }
};

}  // namespace Tessel
