#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "backend/SaveFolder.h"

namespace support {

// A disk that spoils the save that the backend writes back in play, as a failing one may; CI cannot make one fail so.
// A save cut short on it can take nothing more until the game starts again.
class SpoilingDisk : public backend::Disk {
  void AtWriteBack(WriteBackMoment moment, const std::filesystem::path& file) const override {
    if (moment != WriteBackMoment::Written) return;
    std::fstream spoilt(file, std::ios::in | std::ios::out | std::ios::binary);
    spoilt.seekp(kPage);
    spoilt << std::string(std::filesystem::file_size(file) - kPage, '\0');
  }
  static constexpr std::uintmax_t kPage = 4096;
};

}  // namespace support
