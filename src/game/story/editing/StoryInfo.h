#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

// A script file as an editing tool keeps it. A name that leads out of the root is never read, written or deleted.
class StoryInfo {
 public:
  static inline std::string Root = "../story/";
  static constexpr char IndexFileName[] = "storyidx.dat";
  static constexpr char Extension[] = ".st";

  // The index is a JSON array of objects with a "Name". Empty when there is none; throws JsonSyntaxError.
  static std::vector<StoryInfo> LoadStoryIndex();

  explicit StoryInfo(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }

  // The bytes in hand, or else the file's.
  const std::optional<std::string>& Load();
  // The next Save writes these.
  void Mark(std::string bytes);
  bool Save();
  bool Rename(std::string name);
  // Deletes the file.
  void Release();

 private:
  std::string _name;
  bool _needSave = false;
  std::optional<std::string> _bytes;
};

}  // namespace Tessel
