#pragma once

#include <cstdint>
#include <string>

namespace Tessel {

// Whether the disk that holds the downloads has room for them. A download that a full disk refuses is not fetched
// again, and no other is fetched, until that disk has room for it: every try would only fail the same way. The
// player is told in a box which folder's disk is full and what to do, and told again if a lesson or another box took it
// away unread.
class DownloadRoom {
 public:
  // Any thread. Whether a write that failed with `error` (an errno) failed for want of room.
  static bool IsWantOfRoom(int error);
  // Any thread. After a downloaded file could not be written into the folder for want of room: that disk is taken for
  // full, and the player is told, until it has room again.
  static void NoteFull(const std::string& folder);
  // Any thread. Before a download of that many bytes into the folder: a disk taken for full that has room for them
  // now is no longer taken for full.
  static void LookAgainForRoom(const std::string& folder, int64_t bytes);
  // The words of the box, for a box of its own or of a load that the full disk made fail; either way they are told.
  static std::string WordsToTell();
  static bool IsKnownFull();

  // Main thread, once a frame: shows the box once the texts are in and no other box holds its place.
  static void Update();

  // While one lives, every download is written as on a disk that is full. For tests, which cannot fill a disk of their
  // own everywhere.
  class FullDisk {
   public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
  };
  static bool IsSeamFull();
};

}  // namespace Tessel
