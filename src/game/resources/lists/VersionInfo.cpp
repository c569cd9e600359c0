/*
 * Keeps the version text as given and splits it at the dots into numbers for Compare.
 */
#include "game/resources/lists/VersionInfo.h"

namespace Tessel {

VersionInfo VersionInfo::NewVersionData(std::string_view ver) {
  VersionInfo version;
  version.LoadVersion(ver);
  return version;
}

void VersionInfo::LoadVersion(std::string_view ver) {
  _versionSrc = ver;
  const std::vector<std::string> parts = Split(ver, '.');
  // "1.4.134" gives {1, 4, 134, 0}; a fifth part would be ignored.
  for (int i = 0; i < Count(_numbers); ++i) _numbers[i] = ParseInt(ElementOr(parts, i));
}

}  // namespace Tessel
