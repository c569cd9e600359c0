// A disk that does, at one moment of a save written back or opened again in play, what another program or a failing
// disk does then: no real race can be timed to hit those moments.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <utility>

#include "backend/SaveFolder.h"

namespace backend {

// Does, the first time that the save comes to the moment asked for once it has passed over as many of those moments as
// asked, what another program or a failing disk does then.
class RacingDisk : public Disk {
 public:
  void RaceOnce(WriteBackMoment moment, std::function<void(const std::filesystem::path&)> race, int passOver = 0) {
    const std::lock_guard lock(_mutex);
    _moment = moment;
    _race = std::move(race);
    _passOver = passOver;
  }

  void AtWriteBack(WriteBackMoment moment, const std::filesystem::path& file) const override {
    std::function<void(const std::filesystem::path&)> race;
    {
      const std::lock_guard lock(_mutex);
      if (moment == _moment && _race && _passOver-- == 0) race = std::exchange(_race, {});
    }
    if (race) race(file);
  }

 private:
  mutable std::mutex _mutex;
  mutable WriteBackMoment _moment = WriteBackMoment::Moving;
  mutable std::function<void(const std::filesystem::path&)> _race;
  mutable int _passOver = 0;
};

}  // namespace backend
