// The players' save on disk. It is checked each time it is opened, pages and content, and a copy of it is kept from
// each of the last few starts that found it sound. One that is found damaged is never written again: it is set aside
// under a name that says so, and no new save takes its place until the player has chosen between the newest sound
// copy and a new start. Nor does one where the save is missing beside its copies: only an empty folder starts afresh.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backend/SaveNames.h"
#include "backend/SaveWatch.h"
#include "backend/SaveWords.h"

struct sqlite3;

namespace backend {

class Disk;

// A save as a start found it: the file, and its bytes as they were when it was checked.
struct CheckedSave {
  std::filesystem::path file;
  std::string bytes;
};

class SaveFile {
 public:
  // Copies are kept from this many sound starts, on different days where there were.
  static constexpr int kCopiesKept = 3;

  explicit SaveFile(std::filesystem::path folder) : _folder(std::move(folder)) {}
  SaveFile(std::filesystem::path folder, const Disk& disk) : _folder(std::move(folder)), _disk(&disk) {}

  // The file to open, checked: a sound save, copied first, or a new one in a folder that holds neither copies nor a
  // save set aside. Throws DamagedSave, having set the save aside, when it cannot be used; from then on, and where the
  // save is missing beside its copies, MissingSave, until the player has chosen. Throws std::runtime_error when the
  // file cannot be reached at all, which leaves it where it is.
  CheckedSave Open() const;
  // As Open, for the save that UseCopy has just put in place. That is a copy already, so none is made of it and none
  // is pushed out: every copy that the player was told of when they chose is still there.
  CheckedSave OpenCopyPutInPlace() const;

  // The player's choices for a save that was set aside or is missing; Open then finds the save that they put in its
  // place. The copy used is the one that SaveToReplace offered, `offered`: one gone or spoilt since throws
  // std::runtime_error with ChosenCopyUnusable's words, and nothing takes the save's place.
  void UseCopy(const SoundCopy& offered) const;
  void StartAfresh() const;

  // For a save that another program removed, replaced or cut short while the backend held it open. Writes the whole
  // of the open database to a file beside the save, with a log as the save is played, and keeps it when it reads back
  // sound, as a start checks the save. Nothing when it reads back damaged; throws std::runtime_error, leaving nothing,
  // when it cannot be written.
  std::optional<std::filesystem::path> WriteAgain(sqlite3* open) const;
  // Puts that file in the save's place. Whatever stands there is moved away first and kept under a name of its own:
  // the file that was open, cut short, as a damaged save with its log; anything else, a file empty or not or a folder,
  // as a replaced one. Each move takes a name that nothing has, in one step, so that what another program puts there
  // in between is met and kept too, never replaced. The log beside the save's name belongs to the file that was open,
  // whose changes the new file holds: it is set aside with it, or as a log left without its save. `wasOpen` is that
  // file as the backend last saw it, `change` what the look found. Each log set aside on its own is added to
  // `logsKept`.
  std::vector<MetInItsPlace> PutBack(const std::filesystem::path& written, const FileIdentity& wasOpen,
                                     SaveChange change, std::vector<std::filesystem::path>& logsKept) const;
  // For a save written over or replaced that cannot be written back yet, as on a full disk: what stands in its place
  // is moved away now, in a rename that needs no room, and kept as PutBack keeps it, so that it is never read with the
  // log that the file which was open left beside its name. Nothing when nothing has the save's name.
  std::optional<MetInItsPlace> KeepWhatIsInPlace(const FileIdentity& wasOpen, SaveChange change) const;
  // For a save written over in place, when the file written from the open database had to read pages again: the two
  // cannot be told apart, so neither is put in the save's place. What stands there is kept as another file put there
  // is, the file written beside it, and the log, which belongs to neither, as a left log; each with a rename that
  // replaces nothing. `writtenThere` is nothing when the save's name was gone by the time of the move.
  struct KeptBoth {
    std::optional<std::filesystem::path> writtenThere;
    std::filesystem::path held;
  };
  KeptBoth KeepBoth(const std::filesystem::path& written) const;

  std::filesystem::path Save() const { return _folder / kSaveName; }
  // Sound or not, newest first.
  std::vector<std::filesystem::path> Copies() const;

 private:
  struct CopyOnOffer {
    std::optional<SoundCopy> sound;
    std::vector<UnusableCopy> passedOver;
  };

  enum class Copying { OfASoundSave, None };
  CheckedSave Open(Copying copying) const;

  // The log that the backend named twice, as a game that stopped without closing left it: the log again where a
  // cleaner removed the log's name, and no second name where that reaches the same log.
  void PutBackHeldLog() const;
  std::filesystem::path SetAside() const;
  std::filesystem::path SetAsideFile(int number) const;
  // 0 when none has been set aside.
  int LatestSetAsideNumber() const;
  DamagedSave Damaged(const std::string& problem, const std::filesystem::path& keptAs) const;
  // Whether the folder holds any copy, sound or not, a save set aside or a log left without its save: what a player
  // would not have lost.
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
  // As Install, false when something has the save's name: it is not replaced.
  bool MoveIntoPlace(const std::filesystem::path& file) const;
  // The same, adding the left log that it sets aside, if any, to `logsKept`.
  bool MoveIntoPlace(const std::filesystem::path& file, std::vector<std::filesystem::path>& logsKept) const;
  // Moves what has the save's name to a name of its own, as a damaged save for the file that was open and found cut
  // short, otherwise as a replaced one, and says what it was; nothing when nothing has the name. `isFirst` is false
  // for what was put there after the look.
  std::optional<MetInItsPlace> MoveAsideWhatIsInPlace(const FileIdentity& wasOpen, SaveChange change,
                                                      bool isFirst) const;
  // Renames the file to the next free name of the saves set aside, or of the replaced ones; nothing when there is no
  // such file.
  std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& file, bool asSetAside) const;
  // The log found where the save is missing, and the name that it is set aside under.
  std::optional<LeftLog> FindLeftLog() const;
  // The newest file that another program put in the save's place, and whether it can be played from.
  std::optional<KeptReplacement> FindReplacement() const;
  KeptReplacement KeptAsReplacement(const std::filesystem::path& kept) const;
  // For a file written over the save that the log beside it does not belong to: keeps it under a name of its own and
  // throws MissingSave, which names it and the log.
  void KeepWrittenOverUnseen() const;
  // The name, but for the companion's suffix, that Install sets the next left log aside under.
  std::filesystem::path LeftLogSetAside() const;
  // Where what stood in the save's place is kept next.
  std::filesystem::path NextReplaced() const;
  const Disk& GetDisk() const;

  std::filesystem::path _folder;
  const Disk* _disk = nullptr;  // The real one when none was given.
};

}  // namespace backend
