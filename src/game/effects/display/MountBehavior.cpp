/*
 * Keeps one mount point per position and forwards each call to the point at that position.
 * InitMountInfo fills the positions from shared data and sets how many of them SyncMountPosition
 * visits. Offsets and angles are stored in the points first and reach the riders when
 * SyncMountPosition runs.
 */
#include "game/effects/display/MountBehavior.h"

namespace Tessel {

void MountBehavior::InitMountInfo(const MountData& mountInfo) {
  _updateCount = mountInfo.Size();
  for (int i = 0; i < _updateCount; ++i) {
    // Slots of the data may be empty, and the data may have more slots than there are positions
    // here; InitMountPoint ignores what does not fit.
    if (const Ref<MountPoint> point = mountInfo.GetMountPoint(i)) InitMountPoint(point->Index, point);
  }
}

void MountBehavior::InitMountPoint(int idx, const Ref<MountPoint>& mountPoint) {
  if (!mountPoint || !IsIndexOf(_mountPoints, mountPoint->Index) || !IsIndexOf(_mountPoints, idx)) return;

  // An existing point is reused, so its rider, offsets and active flag outlast new data; only the
  // data, the model and the bone are replaced.
  if (!_mountPoints[idx]) _mountPoints[idx] = MakeRef<GeoMountPoint>();
  _mountPoints[idx]->InitData(mountPoint, *_mainModel);
}

void MountBehavior::Reset() {
  // Walks all positions, not just the first _updateCount, so points set up directly through
  // InitMountPoint look up their bones again too.
  for (const Ref<GeoMountPoint>& point : _mountPoints) {
    if (point) point->Reset();
  }
}

void MountBehavior::SyncMountPosition() {
  for (int i = 0; i < _updateCount; ++i) {
    if (const auto point = GetGeoMountPoint(i)) point->SyncMountPosition();
  }
}

void MountBehavior::AddMountGroup(int mountPosition, OndrelDisplayObject* mountObject) {
  if (const auto point = GetGeoMountPoint(mountPosition)) point->AddMountGroup(mountObject);
}

void MountBehavior::SetMountEulerAngles(int mountPosition, Vec3 angles) {
  // The angles are kept as a difference from the bone's present ones. With the bone at 30 degrees
  // and 90 asked for, 60 is stored; once the bone stands at 40, CurrentMountEulerAngles answers
  // 100.
  if (const auto point = GetGeoMountPoint(mountPosition)) point->SetMountEulerAngles(angles);
}

void MountBehavior::SetMountOffset(int mountPosition, Vec3 position) {
  if (const auto point = GetGeoMountPoint(mountPosition)) point->SetMountOffset(position);
}

void MountBehavior::MountPointActive(int mountPosition, bool active) {
  if (const auto point = GetGeoMountPoint(mountPosition)) point->SetActive(active);
}

Vec3 MountBehavior::CurrentMountEulerAngles(int mountPosition) const {
  const auto point = GetGeoMountPoint(mountPosition);
  // Zero stands for a position without a point. A point that exists but has no bone throws
  // instead.
  return point ? point->CurrentEulerAngles() : Vec3(0);
}

Vec3 MountBehavior::CurrentMountPosition(int mountPosition) const {
  const auto point = GetGeoMountPoint(mountPosition);
  return point ? point->CurrentMountPosition() : Vec3(0);
}

Ref<MountPoint> MountBehavior::GetMountPoint(int mountPosition) const {
  const auto point = GetGeoMountPoint(mountPosition);
  return point ? point->Data() : nullptr;
}

Vec3 MountBehavior::LocalToWorld(int mountPosition, Vec3 positionSource) const {
  const auto point = GetGeoMountPoint(mountPosition);
  return point ? point->LocalToWorld(positionSource) : positionSource;
}

}  // namespace Tessel
