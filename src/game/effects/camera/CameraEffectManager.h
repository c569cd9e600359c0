#pragma once

#include "game/effects/camera/CameraEffectBase.h"
#include "game/effects/camera/CameraFadeInOut.h"

namespace Tessel {

// Puts effects on the main camera as they are asked for, keeps those that exclude each other apart, and runs the fade.
class CameraEffectManager {
 public:
  using Type = CameraEffectTypes;

  // No effect is made until a camera is bound.
  static bool BindCamera();
  static void ReleaseCamera();

  static Handle<CameraEffectBase> GetCameraEffectByType(Type type);
  static bool EnableCameraEffect(Type type);
  static void DisableCameraEffect(Type type);
  // Does not switch the effect on.
  static bool ActiveCameraEffectOp(const std::string& opName, Type ceType, EffectOpBase::OpType opType,
                                   const EffectOpParams& opParam);

  static bool EnableCameraBloom(float value);
  static bool EnableCameraBlur() { return EnableCameraEffect(Type::CET_BLUR); }
  static bool EnableCameraGray() { return EnableCameraEffect(Type::CET_GRAY); }
  static void DisableCameraBloom() { DisableCameraEffect(Type::CET_BLOOM); }
  static void DisableCameraBlur() { DisableCameraEffect(Type::CET_BLUR); }
  static void DisableCaneraGray() { DisableCameraEffect(Type::CET_GRAY); }

  static CameraFadeInOut& FadeInOut();
  static void FadeInCamera(CameraFadeInOut::CameraFadeInOutCallBack callback) {
    FadeInOut().InnerFadeInCamera(std::move(callback));
  }
  static void FadeOutCamera(CameraFadeInOut::CameraFadeInOutCallBack callback) {
    FadeInOut().InnerFadeOutCamera(std::move(callback));
  }
  static void DisableFadeOut() { FadeInOut().DisableCameraInOut(); }
};

}  // namespace Tessel
