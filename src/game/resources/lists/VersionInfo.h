#pragma once

#include <array>

#include "game/Prelude.h"

namespace Tessel {

struct VersionConst {
  // As the settings show it.
  static constexpr char VER[] = "v1.4.134.134";
};

// An application version of up to four numbers. A part that is missing or no number counts as 0.
class VersionInfo {
 public:
  static VersionInfo NewVersionData(std::string_view ver);
  void LoadVersion(std::string_view ver);

  const std::string& VersionSrc() const { return _versionSrc; }
  // 1 when this one is newer, -1 when it is older.
  int Compare(const VersionInfo& other) const { return (_numbers > other._numbers) - (_numbers < other._numbers); }

 private:
  std::string _versionSrc;
  std::array<int, 4> _numbers{};
};

}  // namespace Tessel
