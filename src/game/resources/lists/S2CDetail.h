#pragma once

#include <optional>

#include "game/Prelude.h"

namespace Tessel {

// One entry of the server's resource list. The fields are named after its keys.
struct S2CDetail : Object {
  enum class Type { Config = 1, Map = 2, VersionedMap = 4, NewestVersion = 999 };

  // Nothing for a text that is not a list of entries.
  static std::optional<std::vector<Ref<S2CDetail>>> ParseList(std::string_view json);

  bool IsMap() const { return t == Type::Map || t == Type::VersionedMap; }

  int fs = 0;
  std::string md5;
  std::string p;  // The resource key, or the address of the newest application.
  Type t{};
  std::string tag;  // The newest application's version.
  int v = 0;
  std::string akey;  // The name by which a map file is found.
};

// The same entry as a publishing tool sends it to the server.
struct C2SDetail {
  int fsize = 0;
  std::string md5;
  std::string path;
  int asset_type = 0;
  std::string tag;
  int version = 0;
  std::string asset_key;
  bool force = false;
};

}  // namespace Tessel
