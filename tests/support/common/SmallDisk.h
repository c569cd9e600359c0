// A small disk of the test's own, to be filled for real.
#pragma once

#include <string>

namespace support {

// A small file system mounted for this process alone, where it may mount one: as root, in a mount namespace of its
// own, so that the mount goes with the process. Where it may not (CI need not be root), `Mount` says so, and the
// test takes the seam of the code under test instead.
class SmallDisk {
 public:
  SmallDisk() = default;
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  // Makes `place` and mounts there a disk of `size` bytes ("1m", "4m"). False, with errno set, where that cannot be.
  bool Mount(const std::string& place, const std::string& size);
  bool IsMounted() const { return !_place.empty(); }
  const std::string& Path() const { return _place; }

  // Writes one file until the disk refuses it for want of room, and expects that refusal.
  void Fill();
  // Takes that file away again.
  void MakeRoom();

 private:
  std::string _place;
};

// A small disk on a loop device, of the file system asked for, mounted as SmallDisk is: for what a tmpfs does not do,
// as an ext4 disk that turns read-only as the system turns one after an error, with files still open for writing on
// it, which no remount can do, or an ext2 disk, whose files' times move only as the system's clock ticks, some
// milliseconds at a time. Only as root, with loop devices and mkfs.
class LoopDisk {
 public:
  LoopDisk() = default;
  LoopDisk(const LoopDisk&) = delete;
  LoopDisk& operator=(const LoopDisk&) = delete;
  ~LoopDisk();

  // Makes `place` and mounts there a disk of `fileSystem` ("ext4", "ext2"). False where that cannot be.
  bool Mount(const std::string& place, const std::string& fileSystem);
  const std::string& Path() const { return _place; }

  // Reports an error on an ext4 disk mounted to turn read-only after one, which the system meets by doing so. Only
  // where the system lets a disk's error be reported by hand.
  bool CanTurnReadOnly() const;
  void TurnReadOnly() const;

 private:
  std::string ErrorTrigger() const;

  std::string _image;
  std::string _device;
  std::string _place;
};

}  // namespace support
