/*
 * Gives each mount position of a main model a slot that stays null until it is set up. Calls reach
 * the points through GetGeoMountPoint, whose null result is what makes an unused or out-of-range
 * position harmless to ask for.
 */
#pragma once

#include "game/effects/display/MountPoints.h"
#include "game/effects/display/OndrelBehaviors.h"

namespace Tessel {

// The places on a display object's main model where others ride.
class MountBehavior : public IMountBehavior {
 public:
  static constexpr int MAX_MOUNT_POINT_COUNT = 4;

  // The number of slots is fixed here, and a negative count becomes 0, which leaves an object
  // whose positions are all ignored.
  MountBehavior(ModelUnit& mainModel, int mountCount) : _mainModel(&mainModel), _mountPoints(std::max(mountCount, 0)) {}

  void InitMountPoint(int idx, const Ref<MountPoint>& mountPoint);
  void Reset();

  void InitMountInfo(const MountData& mountInfo) override;
  void AddMountGroup(int mountPosition, OndrelDisplayObject* mountObject) override;
  void SetMountEulerAngles(int mountPosition, Vec3 angles) override;
  void SetMountOffset(int mountPosition, Vec3 position) override;
  Vec3 CurrentMountEulerAngles(int mountPosition) const override;
  Vec3 CurrentMountPosition(int mountPosition) const override;
  Ref<MountPoint> GetMountPoint(int mountPosition) const override;
  Ref<GeoMountPoint> GetGeoMountPoint(int mountPosition) const override {
    return ElementOr(_mountPoints, mountPosition);
  }
  Vec3 LocalToWorld(int mountPosition, Vec3 positionSource) const override;
  void MountPointActive(int mountPosition, bool active) override;
  void SyncMountPosition() override;
  void Dispose() override {}

 private:
  // The unit that the display behaviour also holds. Its node can be exchanged underneath, after
  // which Reset is needed for the points to look for their bones in the new one.
  Ref<ModelUnit> _mainModel;
  std::vector<Ref<GeoMountPoint>> _mountPoints;
  // The size of the last mount data, empty slots included. Data of size 3 makes SyncMountPosition
  // visit positions 0 to 2.
  int _updateCount = 0;
};

}  // namespace Tessel
