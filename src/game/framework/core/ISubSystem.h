#pragma once

namespace Tessel {

// A service that TesselGame drives. Times are whole milliseconds of the game clock.
class ISubSystem {
 public:
  virtual ~ISubSystem() = default;

  virtual void InitData() = 0;
  virtual void DisposeData() = 0;
  virtual void DoFrameUpdate(int64_t time, int delta) = 0;
};

// A service that is also called after each frame.
class ILateUpdate {
 public:
  virtual ~ILateUpdate() = default;

  virtual void DoLateFrame(int64_t time, int delta) = 0;
};

}  // namespace Tessel
