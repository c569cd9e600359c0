/*
 * Looks up the UI layer's camera on demand, gives it a symmetric depth range, and keeps it in a
 * static belonging to the accessor called. While a lookup finds nothing, each later call tries
 * again.
 */
#include "game/world/camera/free/CameraManager.h"

#include "engine/render/Camera.h"

namespace Tessel {
namespace {

constexpr int kUILayer = 5;
constexpr float kHalfDepth = 10;

Handle<Camera> Fill(Handle<Camera>& cache) {
  if (cache) return cache;

  cache = CameraManager::GetUICameraByLayer(kUILayer);
  if (cache) {
    cache->SetNearPlane(-kHalfDepth);
    cache->SetFarPlane(kHalfDepth);
  }
  return cache;
}

}  // namespace

Handle<Camera> CameraManager::GetCachedCamera() {
  static Handle<Camera> camera;
  return Fill(camera);
}

Handle<Camera> CameraManager::GetCachedUICamera() {
  static Handle<Camera> camera;
  return Fill(camera);
}

}  // namespace Tessel
