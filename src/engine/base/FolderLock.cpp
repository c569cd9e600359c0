#include "engine/base/FolderLock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/base/Files.h"

namespace engine {
namespace {

// A process forked from this one shares its locks until it closes its copies of them. The box that the desktop draws
// is such a process, and it outlives a game that is ended while it waits: the folder would stay held, and every start
// be refused, until someone answered a box with no game behind it. So each copy is closed in the new process, and the
// lock stays with this one alone. Only a close is safe there, so the descriptors are kept in a plain array, each one
// above its number, so that an empty place is 0.
constexpr std::size_t kMostHeld = 16;
std::array<std::atomic<int>, kMostHeld> held{};

void CloseHeldInChild() {
  for (std::atomic<int>& place : held) {
    const int kept = place.exchange(0);
    if (kept > 0) close(kept - 1);
  }
}

void Remember(int descriptor) {
  static const bool isRegistered = pthread_atfork(nullptr, nullptr, CloseHeldInChild) == 0;
  if (!isRegistered) return;
  for (std::atomic<int>& place : held) {
    int empty = 0;
    if (place.compare_exchange_strong(empty, descriptor + 1)) return;
  }
}

void Forget(int descriptor) {
  for (std::atomic<int>& place : held) {
    int same = descriptor + 1;
    if (place.compare_exchange_strong(same, 0)) return;
  }
}

// Each line of the system's list of locks names a kind, the holding process and the file as
// "major:minor:inode", the device's numbers in hexadecimal: "1: FLOCK  ADVISORY  WRITE 4711 fe:00:10953842 0 EOF".
std::optional<int> ProcessHolding(const struct stat& file) {
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, where;
    int process = 0;
    if (!(fields >> number >> kind >> mode >> access >> process >> where) || kind != "FLOCK") continue;

    unsigned deviceMajor = 0, deviceMinor = 0;
    unsigned long long inode = 0;
    if (std::sscanf(where.c_str(), "%x:%x:%llu", &deviceMajor, &deviceMinor, &inode) != 3) continue;
    if (inode == file.st_ino && deviceMajor == major(file.st_dev) && deviceMinor == minor(file.st_dev) && process > 0) {
      return process;
    }
  }
  return std::nullopt;
}

// The name that the process was started by, without its folder.
std::string ProgramOf(int process) {
  std::ifstream commandLine("/proc/" + std::to_string(process) + "/cmdline");
  std::string program;
  std::getline(commandLine, program, '\0');
  return Path::FileName(program);
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::string& folder) {
  // Not handed on to a program that this one becomes, which takes the lock anew.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw std::runtime_error("Cannot open the folder " + folder + ": " + std::strerror(errno));

  FolderLock lock(descriptor);
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    Remember(descriptor);
    return lock;
  }
  if (errno == EWOULDBLOCK) return std::nullopt;
  throw std::runtime_error("Cannot lock the folder " + folder + ": " + std::strerror(errno));
}

std::optional<std::string> FolderLock::Holder(const std::string& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return std::nullopt;

  const std::optional<int> process = ProcessHolding(status);
  if (!process) return std::nullopt;
  const std::string program = ProgramOf(*process);
  return (program.empty() ? "a program" : program) + " (process " + std::to_string(*process) + ")";
}

bool FolderLock::Holds(const std::string& folder) const {
  struct stat held {};
  struct stat named {};
  if (_descriptor < 0 || fstat(_descriptor, &held) != 0 || stat(folder.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::optional<std::string> FolderLock::Where() const {
  if (_descriptor < 0) return std::nullopt;
  // The system keeps the name of what a descriptor has open up to date as it moves.
  std::array<char, 4096> target{};
  const std::string link = "/proc/self/fd/" + std::to_string(_descriptor);
  const ssize_t length = readlink(link.c_str(), target.data(), target.size());
  if (length <= 0 || static_cast<size_t>(length) >= target.size()) return std::nullopt;

  std::string path(target.data(), static_cast<size_t>(length));
  return Holds(path) ? std::optional(std::move(path)) : std::nullopt;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock::~FolderLock() {
  if (_descriptor < 0) return;
  Forget(_descriptor);
  close(_descriptor);
}

}  // namespace engine
