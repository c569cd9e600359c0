/*
 * Finds the bone for a mount point and hangs another display object on it. A point first receives
 * its data and model, then looks up the bone, and after that can take a rider, whose stored
 * offsets are applied on each sync.
 */
#include "game/effects/display/MountPoints.h"

#include "game/effects/display/OndrelDisplayObject.h"
#include "game/framework/util/GameUtil.h"

namespace Tessel {

void MountData::AddMoundPoint(const Ref<MountPoint>& mpoint) {
  if (!mpoint || !IsIndexOf(_mountPoints, mpoint->Index)) return;

  _mountPoints[mpoint->Index] = mpoint;
  ++_count;
}

Handle<Node> GeoMountPoint::GetMountBone(const ModelUnit* modelGroup, const std::string& boneFlag) {
  if (!modelGroup || !modelGroup->DisplayObject() || boneFlag.empty()) return nullptr;
  return GameUtil::FindSubTransform(*modelGroup->DisplayObject(), boneFlag);
}

void GeoMountPoint::InitData(Ref<MountPoint> data, ModelUnit& mountUnit) {
  _data = std::move(data);
  _mountUnit = &mountUnit;
  // Comes last because the lookup reads both the data and the model set above.
  Reset();
}

void GeoMountPoint::Reset() {
  _mountTransform = nullptr;
  FindBone();
}

void GeoMountPoint::FindBone() {
  if (!_mountTransform && _data) _mountTransform = GetMountBone(_mountUnit.Get(), _data->Flag);
}

void GeoMountPoint::AddMountGroup(OndrelDisplayObject* mountObject) {
  // The old rider leaves before the new one is checked, so passing null simply dismounts. If the
  // bone is missing, the old rider is gone as well and the new one is not taken.
  if (const auto previous = std::exchange(_mountObject, nullptr)) {
    if (previous->Root()) previous->Root()->SetParent(nullptr, Keep::World);
    previous->GetDisplayBehavior().SetVisible(false);
  }
  // Tries again in case the bone was not there at the last lookup; a bone already found is kept.
  FindBone();
  if (!mountObject || !_mountTransform) return;

  _mountObject = mountObject;
  _localRotation = _localPosition = Vec3(0);
  mountObject->GetDisplayBehavior().SetVisible(true);
  // Keeping the world pose is only the first step: the two calls below then zero the local
  // position and rotation, which puts the rider on the bone.
  if (mountObject->Root()) mountObject->Root()->SetParent(_mountTransform.Get(), Keep::World);
  mountObject->GetMoveBehavior().SetTranslation({});
  mountObject->GetMoveBehavior().ClearRotation();
}

void GeoMountPoint::SyncMountPosition() const {
  if (!_active || !_mountTransform || !_mountObject) return;

  // Stored in degrees, whereas SetRotation expects radians: 90 is passed as about 1.57.
  _mountObject->GetMoveBehavior().SetRotation(_localRotation * kDegToRad);
  _mountObject->GetMoveBehavior().SetTranslation(_localPosition);
}

Vec3 GeoMountPoint::LocalToWorld(Vec3 position) const {
  // The fourth component 0 leaves out the bone's position. For an unturned, unscaled bone at
  // (5,0,0), the input (1,0,0) stays (1,0,0), where a 1 would give (6,0,0).
  return _mountTransform ? Vec3(_mountTransform->LocalToWorld() * Vec4(position, 0)) : position;
}

}  // namespace Tessel
