// The players' save on disk. It is checked each time it is opened, pages and content, and a copy of it is kept from
// each of the last few starts that found it sound. One that is found damaged is never written again: it is set aside
// under a name that says so, and no new save takes its place until the player has chosen between the newest sound
// copy and a new start. Nor does one where the save is missing beside its copies: only an empty folder starts afresh.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace backend {

// Beside a database: the log that holds its latest changes in write-ahead mode and the log's index, or the journal
// that undoes an unfinished change in the other mode. Each belongs to its file alone, and is named after it.
inline constexpr const char* kWriteAheadLog = "-wal";
inline constexpr const char* kLogIndex = "-shm";
inline constexpr const char* kJournal = "-journal";
inline constexpr std::array<const char*, 3> kCompanions = {kWriteAheadLog, kLogIndex, kJournal};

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

// The log of a save's last changes, found where the save is missing. It cannot be played on alone, and would be read
// into whatever took the save's place, so it is set aside, kept, when that is put there.
struct LeftLog {
  std::filesystem::path file;
  std::filesystem::path keptAs;
};

// What may take the place of a save that cannot be opened as it is.
enum class Replacement { Copy, NewGame };

// A save that cannot be opened as it is, and what could take its place. Nothing takes it until the player has chosen,
// and every file in the folder is kept whatever they choose.
class SaveToReplace : public std::runtime_error {
 public:
  // Such as "The save is damaged", for a box's title.
  const std::string& Headline() const { return _headline; }
  // The newest sound copy, which Replacement::Copy puts in the save's place.
  const std::optional<SoundCopy>& Copy() const { return _copy; }
  // The copies newer than Copy, or all of them when there is none, that cannot be used. Newest first.
  const std::vector<UnusableCopy>& PassedOver() const { return _passedOver; }

  // What every program that meets it tells the player, a paragraph each. A date and its hour are joined by no-break
  // spaces, for a box that breaks the lines. what() is the same words on one line, with plain spaces.
  const std::vector<std::string>& Paragraphs() const { return _paragraphs; }
  // What the player is asked, and what they may answer besides quitting, the answer to offer first first.
  const std::string& Question() const { return _question; }
  const std::vector<Replacement>& Choices() const { return _choices; }
  // What a program that has no box to ask in tells after what(): how the player makes the choice by hand.
  std::string ByHand() const;

 protected:
  struct Telling {
    std::filesystem::path save;
    std::string headline;
    std::vector<std::string> paragraphs;
    std::string question;
    std::vector<Replacement> choices;
    std::optional<LeftLog> leftLog = {};
  };
  SaveToReplace(Telling telling, std::optional<SoundCopy> copy, std::vector<UnusableCopy> passedOver);

 private:
  std::filesystem::path _save;
  std::string _headline;
  std::optional<SoundCopy> _copy;
  std::vector<UnusableCopy> _passedOver;
  std::vector<std::string> _paragraphs;
  std::string _question;
  std::vector<Replacement> _choices;
  std::optional<LeftLog> _leftLog;
};

// A save that the start found damaged, and has set aside.
class DamagedSave : public SaveToReplace {
 public:
  DamagedSave(std::string problem, std::filesystem::path keptAs, std::optional<SoundCopy> copy,
              std::vector<UnusableCopy> passedOver = {});

  // Completes "The save ...", such as "is damaged".
  const std::string& Problem() const { return _problem; }
  const std::filesystem::path& KeptAs() const { return _keptAs; }

 private:
  std::string _problem;
  std::filesystem::path _keptAs;
};

// No save in a folder that holds copies of one, or a save set aside: removed by hand or by another program, or set
// aside by an earlier start whose player did not choose what takes its place.
class MissingSave : public SaveToReplace {
 public:
  // `setAside` is the newest save set aside there, when there is one.
  MissingSave(std::filesystem::path save, std::optional<std::filesystem::path> setAside, std::optional<SoundCopy> copy,
              std::vector<UnusableCopy> passedOver, std::optional<LeftLog> leftLog = std::nullopt);
};

class SaveFile {
 public:
  // Copies are kept from this many sound starts, on different days where there were.
  static constexpr int kCopiesKept = 3;

  explicit SaveFile(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // The file to open, checked: a sound save, copied first, or a new one in a folder that holds neither copies nor a
  // save set aside. Throws DamagedSave, having set the save aside, when it cannot be used; from then on, and where the
  // save is missing beside its copies, MissingSave, until the player has chosen. Throws std::runtime_error when the
  // file cannot be reached at all, which leaves it where it is.
  std::filesystem::path Open() const;
  // As Open, for the save that UseCopy has just put in place. That is a copy already, so none is made of it and none
  // is pushed out: every copy that the player was told of when they chose is still there.
  std::filesystem::path OpenCopyPutInPlace() const;

  // The player's choices for a save that was set aside or is missing; Open then finds the save that they put in its
  // place. The copy used is the one that SaveToReplace offered.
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

  enum class Copying { OfASoundSave, None };
  std::filesystem::path Open(Copying copying) const;

  std::filesystem::path SetAside() const;
  std::filesystem::path SetAsideFile(int number) const;
  // 0 when none has been set aside.
  int LatestSetAsideNumber() const;
  DamagedSave Damaged(const std::string& problem, const std::filesystem::path& keptAs) const;
  // Whether the folder holds any copy, sound or not, or a save set aside: what a player would not have lost.
  bool HoldsAnythingOfASave() const;

  // The newest sound copy, and the newer ones that cannot be used.
  CopyOnOffer FindCopy() const;
  // Writes a copy of the save, which has just been found sound, and keeps it only when it reads back sound.
  void AddCopy(sqlite3* save) const;
  // Removes the sound copies beyond the few that are kept. One that cannot be used is left as it is.
  void RemoveOldCopies() const;
  std::filesystem::path CopyFile(int number) const;

  // Renames the sound copies of the save that a new game takes the place of, so that the new one's copies do not push
  // them out. Those that cannot be used are left as they are, as they always are.
  void KeepCopiesOfTheGameBefore() const;

  // Puts a finished file where the save belongs, with nothing left beside it from an earlier one: what is there is set
  // aside.
  void Install(const std::filesystem::path& file) const;
  // The log found where the save is missing, and the name that it is set aside under.
  std::optional<LeftLog> FindLeftLog() const;
  // The name, but for the companion's suffix, that Install sets the next left log aside under.
  std::filesystem::path LeftLogSetAside() const;

  std::filesystem::path _folder;
};

}  // namespace backend
