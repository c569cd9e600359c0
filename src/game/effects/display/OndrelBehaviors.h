#pragma once

#include "game/effects/display/NamedActionPlayer.h"

namespace Tessel {

// The faces that a display object shows to its owner. Angles are in degrees unless they are said to be radians.

class GeoMountPoint;
class ModelUnit;
class MountData;
class OndrelDisplayObject;
class SpriteActionData;
struct MountPoint;

using ActionIdNotify = Callback<void(int actionId)>;

class IOndrelBehavior {
 public:
  virtual ~IOndrelBehavior() = default;
};

class IDisplayBehavior : public IOndrelBehavior {
 public:
  // Without a new player the previous one stays.
  virtual void SetModel(Node* displayObject, Ref<INamedActionPlayer> actionPlayer) = 0;
  virtual ModelUnit& MainModel() = 0;
  virtual Handle<Node> Display() const = 0;
  virtual void SetShiningColor(uint32_t color) = 0;
  virtual void SetBorder(bool enable, uint32_t borderColor, float borderSize) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void Dispose() = 0;
};

// Without a display, the setters do nothing.
class IMoveBehavior : public IOndrelBehavior {
 public:
  virtual Vec3 Forward() const = 0;
  virtual Vec3 Translation() const = 0;
  virtual void SetTranslation(Vec3 position) = 0;
  virtual Vec3 EulerAngles() const = 0;
  virtual void ClearRotation() = 0;
  // Stands it on the axis (zero means up), then turns it about that.
  virtual void SetAxisRotation(Vec3 axis, float radians) = 0;
  virtual void LerpToAxisRotation(Vec3 axis, float radians, float t) = 0;
  virtual void SetRotation(Vec3 radians) = 0;
  virtual void Dispose() = 0;
};

class IAssembleBehavior : public IOndrelBehavior {
 public:
  // Destroys the display that the slot had. Slot 0 is the main model.
  virtual void AddSubModel(int position, Node* subDisplay, Ref<INamedActionPlayer> actionPlayer) = 0;
  virtual bool GetSubModelVisible(int position) const = 0;
  virtual void SetSubModelVisible(int position, bool visible) = 0;
  // Milliseconds.
  virtual int GetAbsAnimLength(int actionId) const = 0;
  virtual void Dispose() = 0;
};

class IAnimationBehavior : public IOndrelBehavior {
 public:
  // With this `factorMode` the factor is a length in milliseconds; with any other, a speed.
  static constexpr int kFactorIsLength = 1;

  virtual int CurrentActionId() const = 0;
  virtual void BindActionData(Ref<SpriteActionData> animationInfo) = 0;
  virtual void StopAction() = 0;
  // Returns the action's id, or 0 when it is unknown. The current action is not restarted.
  virtual int PlayAction(int actionId, int factorMode, float factor) = 0;
  virtual void SetAbsAnimLength(int length) = 0;
  virtual void SetSpeedFactor(float sf) = 0;
  virtual void SetCompleteCallback(ActionIdNotify callback) = 0;
  virtual void SetBeginCallback(ActionIdNotify callback) = 0;
  virtual void OnFrame(int64_t time, int delta) = 0;
  virtual void Dispose() = 0;
};

// A position without a mount point ignores what it is told.
class IMountBehavior : public IOndrelBehavior {
 public:
  virtual void InitMountInfo(const MountData& mountInfo) = 0;
  virtual void AddMountGroup(int mountPosition, OndrelDisplayObject* mountObject) = 0;
  virtual void SetMountEulerAngles(int mountPosition, Vec3 angles) = 0;
  virtual void SetMountOffset(int mountPosition, Vec3 position) = 0;
  virtual Vec3 CurrentMountEulerAngles(int mountPosition) const = 0;
  virtual Vec3 CurrentMountPosition(int mountPosition) const = 0;
  virtual Ref<MountPoint> GetMountPoint(int mountPosition) const = 0;
  virtual Ref<GeoMountPoint> GetGeoMountPoint(int mountPosition) const = 0;
  virtual Vec3 LocalToWorld(int mountPosition, Vec3 positionSource) const = 0;
  virtual void MountPointActive(int mountPosition, bool active) = 0;
  virtual void SyncMountPosition() = 0;
  virtual void Dispose() = 0;
};

class IInfoBoardBehavior : public IOndrelBehavior {};

}  // namespace Tessel
