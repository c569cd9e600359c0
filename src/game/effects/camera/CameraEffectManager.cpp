/*
 * Keeps the bound camera, one slot per effect type and the fade as state shared by its static
 * methods. Requests for an effect go through GetCameraEffectByType, which fills an empty slot from
 * the bound camera and otherwise returns what is there. BindCamera therefore has to succeed before
 * the first request. Enabling an effect also switches off the existing ones it rejects.
 */
#include "game/effects/camera/CameraEffectManager.h"

#include <array>

#include "engine/scene/Node.h"
#include "game/effects/camera/CameraEffects.h"

namespace Tessel {
namespace {

// In the order of their types.
constexpr ComponentFactory kFactories[] = {&MakeComponent<CameraBloom>, &MakeComponent<CameraBlur>,
                                           &MakeComponent<CameraGray>};

Handle<CameraFadeInOut> cameraFadeInOut;
Handle<Camera> cacheCamera;
// Indexed by the type's number, so a new type needs its factory at the same place in the list
// above.
std::array<Handle<CameraEffectBase>, std::size(kFactories)> cameraEffects;

}  // namespace

bool CameraEffectManager::BindCamera() {
  // Letting go first means that a failed search leaves no camera bound, not the former one.
  ReleaseCamera();
  for (const Handle<Camera>& camera : Camera::All()) {
    if (!camera || camera->GetNode().Tag() != Camera::kMainTag) continue;

    cacheCamera = camera;
    return true;
  }
  return false;
}

void CameraEffectManager::ReleaseCamera() {
  // Only the camera is forgotten. Effects already in their slots are still handed out.
  cacheCamera = nullptr;
}

Handle<CameraEffectBase> CameraEffectManager::GetCameraEffectByType(Type type) {
  const int index = static_cast<int>(type);
  // Turns away CET_COUNT, which is one past the last slot.
  if (!IsIndexOf(cameraEffects, index)) return nullptr;

  Handle<CameraEffectBase>& effect = cameraEffects[index];
  if (!effect && cacheCamera) {
    effect = cacheCamera->GetNode().AddComponent(kFactories[index]).As<CameraEffectBase>();
    // Set up at once, so that shader and material are looked for before the caller uses the
    // effect.
    effect->InitEffectParams();
  }
  return effect;
}

bool CameraEffectManager::EnableCameraEffect(Type type) {
  const Handle<CameraEffectBase> effect = GetCameraEffectByType(type);
  if (!effect) return false;

  effect->EnableEffect(true);
  for (int i = 0; i < Count(cameraEffects); ++i) {
    const auto other = static_cast<Type>(i);
    // The type itself is skipped because a flag of -1 has all bits set and would switch off the
    // effect just enabled. Empty slots are skipped because disabling goes through the getter,
    // which would create the effect.
    if (other != type && cameraEffects[i] && effect->bRejectWith(other)) DisableCameraEffect(other);
  }
  // Without a supported shader the effect goes off again and the result is false, but the rejected
  // ones stay off.
  return effect->CheckSupport();
}

void CameraEffectManager::DisableCameraEffect(Type type) {
  if (const auto effect = GetCameraEffectByType(type)) effect->EnableEffect(false);
}

bool CameraEffectManager::ActiveCameraEffectOp(const std::string& opName, Type ceType, EffectOpBase::OpType opType,
                                               const EffectOpParams& opParam) {
  const Handle<CameraEffectBase> effect = GetCameraEffectByType(ceType);
  if (!effect || opType != EffectOpBase::OpType::OPT_UponTime) return false;

  return effect->ActiveEffectOperator(opName, opType, {effect.Get(), &CameraEffectBase::OnTimeOpProcess}, opParam);
}

bool CameraEffectManager::EnableCameraBloom(float value) {
  // A bloom that has already started draws with the new value only once a timed operation runs.
  if (const auto bloom = GetCameraEffectByType(Type::CET_BLOOM).As<CameraBloom>()) bloom->Intensity = value;
  return EnableCameraEffect(Type::CET_BLOOM);
}

CameraFadeInOut& CameraEffectManager::FadeInOut() {
  // The fade calls in the header come through here, DisableFadeOut included, so whichever is first
  // makes the node.
  if (!cameraFadeInOut) {
    const Handle<Node> node = Node::Create("_CameraFadeInOut_");
    node->KeepAcrossScenes();
    cameraFadeInOut = node->AddComponent<CameraFadeInOut>();
  }
  return *cameraFadeInOut;
}

}  // namespace Tessel
