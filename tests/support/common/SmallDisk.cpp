#include "tests/support/common/SmallDisk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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
  while (write(file, block.data(), block.size()) > 0) {
  }
  EXPECT_EQ(errno, ENOSPC);
  close(file);
}

void SmallDisk::MakeRoom() {
  if (IsMounted()) std::filesystem::remove(FillerIn(_place));
}

}  // namespace support
