// The players' save on disk. It is checked each time it is opened, pages and content, and a copy of it is kept from
// each of the last few starts that found it sound. One that is found damaged is never written again: it is set aside
// under a name that says so, and no new save takes its place until the player has chosen between the newest sound
// copy and a new start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace backend {

// A copy made at a start that found the save sound, and found sound again now.
struct SoundCopy {
  std::filesystem::path file;
  std::int64_t madeAt = 0;  // Unix seconds
};

// A copy that cannot take the save's place.
struct UnusableCopy {
  std::filesystem::path file;
  std::int64_t madeAt = 0;  // Unix seconds; 0 when even that cannot be read
  std::string problem;      // Completes "It ...", such as "is damaged".
};

// A save that cannot be used: what is wrong with it, where it now lies and the copy that could take its place.
class DamagedSave : public std::runtime_error {
 public:
  DamagedSave(std::string problem, std::filesystem::path keptAs, std::optional<SoundCopy> copy,
              std::vector<UnusableCopy> passedOver = {});

  // Completes "The save ...", such as "is damaged".
  const std::string& Problem() const { return _problem; }
  const std::filesystem::path& KeptAs() const { return _keptAs; }
  const std::optional<SoundCopy>& Copy() const { return _copy; }
  // The copies newer than Copy, or all of them when there is none, that cannot be used either. Newest first.
  const std::vector<UnusableCopy>& PassedOver() const { return _passedOver; }

  // What every program that meets it tells the player, a paragraph each: what became of the save, each copy passed
  // over and the copy on offer. A date and its hour are joined by no-break spaces, for a box that breaks the lines.
  // what() is the same words on one line, with plain spaces.
  const std::vector<std::string>& Paragraphs() const { return _paragraphs; }
  // What the player may choose: to play on from the copy, or, without one, to start anew keeping every file.
  std::string Question() const;

 private:
  std::string _problem;
  std::filesystem::path _keptAs;
  std::optional<SoundCopy> _copy;
  std::vector<UnusableCopy> _passedOver;
  std::vector<std::string> _paragraphs;
};

class SaveFile {
 public:
  // Copies are kept from this many sound starts, on different days where there were.
  static constexpr int kCopiesKept = 3;

  explicit SaveFile(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // The file to open, checked: a sound save, copied first, or a new one when there was none. Throws DamagedSave, having
  // set the save aside, when it cannot be used, and again at each call until the player has chosen. Throws
  // std::runtime_error when the file cannot be reached at all, which leaves it where it is.
  std::filesystem::path Open() const;

  // The player's choices for a save that was set aside; Open then finds the save that they put in its place. The copy
  // used is the one that DamagedSave offered.
  void UseCopy() const;
  void StartAfresh() const;

  // For a save that another program removed, replaced or cut short while the backend held it open. Writes the whole
  // of the open database to a file beside the save, and keeps it when it reads back sound, as a start checks the save.
  // Nothing when it reads back damaged; throws std::runtime_error, leaving nothing, when it cannot be written.
  std::optional<std::filesystem::path> WriteAgain(sqlite3* open) const;
  // What stood in the save's place when a save written again took it.
  struct KeptInItsPlace {
    std::optional<std::filesystem::path> file;
    bool wasFolder = false;
  };
  // Puts that file in the save's place. What stands there is kept under a name of its own, as a damaged save when it
  // was cut short, unless it is an empty file. The log and its index beside the save's name belong to the file that
  // was open, whose changes the new file holds: beside a save cut short they are kept with it, otherwise they go.
  KeptInItsPlace PutBack(const std::filesystem::path& written, bool wasCutShort) const;

  std::filesystem::path Save() const { return _folder / "backend.sqlite"; }
  // Sound or not, newest first.
  std::vector<std::filesystem::path> Copies() const;

 private:
  struct CopyOnOffer {
    std::optional<SoundCopy> sound;
    std::vector<UnusableCopy> passedOver;
  };

  std::filesystem::path SetAside() const;
  std::filesystem::path SetAsideFile(int number) const;
  // 0 when none has been set aside.
  int LatestSetAsideNumber() const;
  DamagedSave Damaged(const std::string& problem, const std::filesystem::path& keptAs) const;

  // The newest sound copy, and the newer ones that cannot be used.
  CopyOnOffer FindCopy() const;
  // Writes a copy of the save, which has just been found sound, and keeps it only when it reads back sound.
  void AddCopy(sqlite3* save) const;
  // Removes the sound copies beyond the few that are kept. One that cannot be used is left as it is.
  void RemoveOldCopies() const;
  std::filesystem::path CopyFile(int number) const;

  // Puts a finished file where the save belongs, with nothing left beside it from an earlier one.
  void Install(const std::filesystem::path& file) const;

  std::filesystem::path _folder;
};

}  // namespace backend
