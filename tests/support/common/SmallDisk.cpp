/*
 * Mounts small file systems in a private mount namespace: a tmpfs that can be filled up, or an
 * image file on a loop device. A path is stored only once its mount has succeeded, so an empty one
 * means that nothing is mounted. The destructors rely on this to undo just the steps that were
 * reached.
 */
#include "tests/support/common/SmallDisk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {
namespace {

std::string FillerIn(const std::string& place) {
  return place + "/filler";
}

}  // namespace

SmallDisk::~SmallDisk() {
  if (IsMounted()) umount2(_place.c_str(), MNT_DETACH);
}

bool SmallDisk::Mount(const std::string& place, const std::string& size) {
  std::error_code ignored;
  std::filesystem::create_directories(place, ignored);
  const std::string options = "size=" + size;
  // The order matters: the process first leaves the shared namespace, then makes every mount in
  // its own private, so that the new one does not propagate back to the system.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", place.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    return false;
  }
  _place = place;
  return true;
}

void SmallDisk::Fill() {
  ASSERT_TRUE(IsMounted());
  const int file = open(FillerIn(_place).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(file, 0);
  const std::string block(4096, 'f');
  // A partly written last block still counts as progress; the next write then fails and leaves its
  // reason in errno, which is checked before close can change it.
  while (write(file, block.data(), block.size()) > 0) {
  }
  EXPECT_EQ(errno, ENOSPC);
  close(file);
}

void SmallDisk::MakeRoom() {
  if (IsMounted()) std::filesystem::remove(FillerIn(_place));
}

LoopDisk::~LoopDisk() {
  // Taken down in reverse order: the mount uses the device, and the device uses the image.
  if (!_place.empty()) umount2(_place.c_str(), MNT_DETACH);
  if (!_device.empty()) std::system(("losetup -d " + _device + " 2>/dev/null").c_str());
  std::error_code ignored;
  if (!_image.empty()) std::filesystem::remove(_image, ignored);
}

bool LoopDisk::Mount(const std::string& place, const std::string& fileSystem) {
  if (geteuid() != 0) return false;
  std::error_code ignored;
  std::filesystem::create_directories(place, ignored);
  _image = place + ".img";
  const std::string make = "truncate -s 16M " + _image + " && mkfs." + fileSystem + " -q " + _image + " 2>/dev/null";
  if (std::system(make.c_str()) != 0) return false;
  FILE* found = popen(("losetup --find --show " + _image + " 2>/dev/null").c_str(), "r");
  if (!found) return false;
  char device[64] = {};
  const bool isFound = fgets(device, sizeof device, found) != nullptr;
  pclose(found);
  if (!isFound) return false;
  // Stored before the mount is tried, so that the destructor detaches the device even if mounting
  // fails.
  _device = device;
  if (!_device.empty() && _device.back() == '\n') _device.pop_back();
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount(_device.c_str(), place.c_str(), fileSystem.c_str(), 0, "errors=remount-ro") != 0) {
    return false;
  }
  _place = place;
  return true;
}

std::string LoopDisk::ErrorTrigger() const {
  // For /dev/loop7 this gives /sys/fs/ext4/loop7/trigger_fs_error.
  return "/sys/fs/ext4/" + std::filesystem::path(_device).filename().string() + "/trigger_fs_error";
}

bool LoopDisk::CanTurnReadOnly() const {
  return !_place.empty() && access(ErrorTrigger().c_str(), W_OK) == 0;
}

void LoopDisk::TurnReadOnly() const {
  std::ofstream(ErrorTrigger()) << "1\n";
}

}  // namespace support
