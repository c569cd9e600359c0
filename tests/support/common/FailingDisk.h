// A disk of the test's own that fails for real, as a failing disk or a pulled USB stick does.
#pragma once

#include <string>

namespace support {

// An ext4 file system in an image file, on a loop device, mounted for this process alone in a mount namespace of its
// own, so that the mount goes with the process. Only root can make one, and only where the machine has loop devices
// and mkfs.ext4; elsewhere `Mount` says why not, and the test takes the seam of the code under test instead.
class FailingDisk {
 public:
  FailingDisk() = default;
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk();

  // Makes `place` and mounts there a new disk of a few megabytes. False, with the reason in `Why()`, where it cannot.
  bool Mount(const std::string& place);
  const std::string& Why() const { return _why; }
  const std::string& Path() const { return _place; }

  // Shuts the file system down under whatever has it open: from then on every write to it fails with EIO, and only
  // what it had made durable is there when it is mounted again.
  void ShutDown();
  // Mounts the same image again, once nothing has a file of it open any more.
  bool MountAgain();

 private:
  bool Run(const std::string& command);

  std::string _place;
  std::string _image;
  std::string _why;
};

}  // namespace support
