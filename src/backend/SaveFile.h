// The players' save on disk. It is checked each time it is opened and copied whenever it is found sound. One that is
// found damaged is never written again: it is set aside under a name that says so, and no new save takes its place
// until the player has chosen between the last sound copy and a new start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace backend {

// The copy made at the last start that found the save sound.
struct SoundCopy {
  std::filesystem::path file;
  std::int64_t madeAt = 0;  // Unix seconds
};

// A save that cannot be used: what is wrong with it, where it now lies and the copy that could take its place.
class DamagedSave : public std::runtime_error {
 public:
  DamagedSave(std::string problem, std::filesystem::path keptAs, std::optional<SoundCopy> copy);

  // Completes "The save ...", such as "is damaged".
  const std::string& Problem() const { return _problem; }
  const std::filesystem::path& KeptAs() const { return _keptAs; }
  const std::optional<SoundCopy>& Copy() const { return _copy; }

 private:
  std::string _problem;
  std::filesystem::path _keptAs;
  std::optional<SoundCopy> _copy;
};

class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // The file to open, checked: a sound save, copied first, or a new one when there was none. Throws DamagedSave, having
  // set the save aside, when it cannot be used, and again at each call until the player has chosen. Throws
  // std::runtime_error when the file cannot be reached at all, which leaves it where it is.
  std::filesystem::path Open() const;

  // The player's choices for a save that was set aside; Open then finds the save that they put in its place.
  void UseCopy() const;
  void StartAfresh() const;

  std::filesystem::path Save() const { return _folder / "backend.sqlite"; }
  std::filesystem::path Copy() const { return _folder / "backend.copy.sqlite"; }

 private:
  std::filesystem::path SetAside() const;
  std::filesystem::path SetAsideFile(int number) const;
  // 0 when none has been set aside.
  int LatestSetAsideNumber() const;
  std::optional<SoundCopy> LatestSoundCopy() const;
  // Puts a finished file where the save belongs, with nothing left beside it from an earlier one.
  void Install(const std::filesystem::path& file) const;

  std::filesystem::path _folder;
};

}  // namespace backend
