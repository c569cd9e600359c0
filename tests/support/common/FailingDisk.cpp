#include "tests/support/common/FailingDisk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace support {
namespace {

// The file system's own request to stop, without writing out its journal first, as a disk that is pulled does.
constexpr unsigned long kShutDown = _IOR('X', 125, std::uint32_t);
constexpr std::uint32_t kWithoutFlushingTheJournal = 2;

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

}  // namespace

FailingDisk::~FailingDisk() {
  if (!_place.empty()) umount2(_place.c_str(), MNT_DETACH);
}

bool FailingDisk::Run(const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) == 0) return true;
  _why = "this failed: " + command;
  return false;
}

bool FailingDisk::Mount(const std::string& place) {
  std::error_code ignored;
  std::filesystem::create_directories(place, ignored);
  if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    _why = std::string("no mount namespace of its own: ") + std::strerror(errno);
    return false;
  }
  // The commands run in this process's namespace, so their mount goes with it too.
  _image = place + ".img";
  if (!Run("truncate -s 32M " + Quoted(_image)) || !Run("mkfs.ext4 -q -F " + Quoted(_image))) return false;
  _place = place;
  return MountAgain();
}

void FailingDisk::ShutDown() {
  ASSERT_FALSE(_place.empty());
  const int folder = open(_place.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  std::uint32_t how = kWithoutFlushingTheJournal;
  EXPECT_EQ(ioctl(folder, kShutDown, &how), 0) << std::strerror(errno);
  close(folder);
}

bool FailingDisk::MountAgain() {
  umount2(_place.c_str(), 0);
  if (Run("mount -o loop " + Quoted(_image) + " " + Quoted(_place))) return true;
  _place.clear();
  return false;
}

}  // namespace support
