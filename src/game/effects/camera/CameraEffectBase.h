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
  // Finds the shader and makes the material. Without them the effect switches itself off.
  void InitEffectParams();
  bool CheckSupport();
  void EnableEffect(bool enable) { SetEnabled(enable); }
  bool IsEnable() const { return IsEnabled(); }

  // The effects that the manager switches off when it switches this one on; at first, all.
  int RejectFlag() const { return _rejectEffectFlag; }
  void RegistRejectEffectType(CameraEffectTypes type) { _rejectEffectFlag |= Bit(type); }
  void UnRegistRejectEffectType(CameraEffectTypes type) { _rejectEffectFlag &= ~Bit(type); }
  bool bRejectWith(CameraEffectTypes type) const { return _rejectEffectFlag & Bit(type); }

  // A name that is in use restarts its operation.
  bool ActiveEffectOperator(const std::string& opName, EffectOpBase::OpType opType,
                            EffectOpBase::Delegate operatorDelegate, const EffectOpParams& eoParam);
  virtual void OnTimeOpProcess(float process) = 0;

  void OnRenderImage(RenderTexture& source, RenderTexture* target) final;

 protected:
  explicit CameraEffectBase(std::string shaderPath) : _shaderPath(std::move(shaderPath)) {}

  void OnStart() override { InitEffectParams(); }
  virtual void Apply(RenderTexture& source, RenderTexture* target, Material& material) = 0;

 private:
  static int Bit(CameraEffectTypes type) { return 1 << static_cast<int>(type); }

  void OnUpdate() override;
  void OnQuit() override { ReleaseMat(); }
  void ReleaseMat() { _applyMat = nullptr; }

  std::string _shaderPath;
  Ref<Shader> _effectShader;
  Ref<Material> _applyMat;
  OrderedMap<std::string, Ref<EffectOpBase>> _effectOperators;
  int _rejectEffectFlag = -1;
};

}  // namespace Tessel
