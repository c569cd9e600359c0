#pragma once

#include <optional>
#include <vector>

#include "game/effects/display/ModelUnit.h"

namespace Tessel {

class OndrelDisplayObject;

// Says that a mount position lies at the bone named `Flag`.
struct MountPoint : Object {
  MountPoint(std::string name, int idx, std::string flag) : Name(std::move(name)), Index(idx), Flag(std::move(flag)) {}

  std::string Name;
  int Index;
  std::string Flag;
};

// The mount points of a kind of model, each in the slot of its index.
class MountData {
 public:
  explicit MountData(int size) : _mountPoints(std::max(size, 0)) {}

  void AddMoundPoint(const Ref<MountPoint>& mpoint);
  Ref<MountPoint> GetMountPoint(int idx) const { return ElementOr(_mountPoints, idx); }
  int Size() const { return engine::Count(_mountPoints); }
  // How many were accepted, replacements included.
  int Count() const { return _count; }

 private:
  std::vector<Ref<MountPoint>> _mountPoints;
  int _count = 0;
};

// A mount point on one model, where another display object may ride. Angles and positions are in world space, and
// asking for them throws while the bone is missing.
class GeoMountPoint : public Object {
 public:
  static Handle<Node> GetMountBone(const ModelUnit* modelGroup, const std::string& boneFlag);

  void InitData(Ref<MountPoint> data, ModelUnit& mountUnit);
  // Looks the bone up anew.
  void Reset();
  void Dispose() { _active = true; }
  // The previous rider is taken off and hidden.
  void AddMountGroup(OndrelDisplayObject* mountObject);

  // These take effect with the next SyncMountPosition.
  void SetMountEulerAngles(Vec3 angles) { _localRotation = angles - EulerAngle(); }
  void SetMountOffset(Vec3 position) { _localPosition = position - Position(); }
  void SyncMountPosition() const;

  Vec3 CurrentEulerAngles() const { return EulerAngle() + _localRotation; }
  Vec3 CurrentMountPosition() const { return Position() + _localPosition; }
  Vec3 Position() const { return _mountTransform->Position(); }
  Vec3 EulerAngle() const { return _mountTransform->EulerAngles(); }
  // Turns and scales, without moving.
  Vec3 LocalToWorld(Vec3 position) const;

  Ref<MountPoint> Data() const { return _data; }
  Handle<Node> MountTransform() const { return _mountTransform; }
  Handle<OndrelDisplayObject> MountObject() const { return _mountObject; }
  bool Active() const { return _active; }
  void SetActive(bool active) { _active = active; }

 private:
  void FindBone();

  Handle<ModelUnit> _mountUnit;
  Handle<OndrelDisplayObject> _mountObject;
  Ref<MountPoint> _data;
  Handle<Node> _mountTransform;
  bool _active = true;
  Vec3 _localRotation;
  Vec3 _localPosition;
};

}  // namespace Tessel
