// The folder that holds the save, taken by one program at a time and checked, before anything is played, to take the
// writes that play will make. What stands in the way is said here once, in the player's words, for every program that
// opens a save: the game and fernhollow-backend tell the same fault alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/FolderLock.h"

namespace backend {

// The save cannot be kept: another program has it open, or the disk will not take what play writes. Thrown before
// anything has been written, so the save is as it was.
class UnusableSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the path is marked so that nothing may change it (`chattr +i` or `+a`), which no permission undoes.
bool IsMarkedUnchangeable(const std::filesystem::path& path);

// What the checks ask of the disk. A test answers for a disk that it cannot make, such as a full one, or a read-only
// file when it runs as root, for whom no file is read-only.
class Disk {
 public:
  static const Disk& Real();
  virtual ~Disk() = default;

  // 0 when the folder takes a new file with a little in it, which goes again; otherwise the errno that refused it.
  virtual int TryNewFile(const std::filesystem::path& folder) const;
  // 0 when the file opens for writing, left unchanged; otherwise the errno that refused it.
  virtual int TryOpenToWrite(const std::filesystem::path& file) const;
  // 0 when the file may be written, as the system tells without opening it, so that no lock of the database on it
  // goes with a handle closed; otherwise the errno that refuses it.
  virtual int MayWrite(const std::filesystem::path& file) const;
  // Bytes that may still be written to the disk that holds the folder.
  virtual std::uintmax_t Room(const std::filesystem::path& folder) const;
  virtual std::optional<unsigned> Owner(const std::filesystem::path& path) const;

  // Moments of a save looked at, written back or opened again in play that another program, or a failing disk, can
  // come between, and that no real race can be timed to hit. The real disk does nothing at them; a test does there what
  // such a program or disk could do.
  enum class WriteBackMoment {
    Written,  // The file written back is on disk and about to be read back; `file` is that file.
    Moving,   // A file is about to be moved into the save's place, or what stands there moved away; `file` is the save.
    InPlace,  // The file written back is in the save's place and about to be opened; `file` is the save.
    Read,     // The file written back is open in the save's place and read, and about to be looked at once more.
    // The save, its log just written into it, is about to be opened again under the name that it has now, as once its
    // log was deleted or its folder moved; `file` is that name.
    OpeningAgain,
    // A page of a change is about to be copied from the log into the save, with others of the same change copied
    // before it or still to come; `file` is the save.
    CopyingIn,
    // A page about to go into the save has just been found as the backend left it there, and its write comes next, as
    // a page copied in from the log or one of the log written in whole; `file` is the save.
    PageChecked,
    // The log, grown long, is about to be written into the save in play; `file` is the save.
    WritingLogIn,
    // The log, whose name another program deleted, is about to be written into the save, which was just found as the
    // backend left it; `file` is the save.
    WritingDeletedLogIn,
    // The log is about to be written into the save, whose folder was moved, before it is opened where it went; `file`
    // is the save's name there.
    WritingLogInToFollow,
    // Every page of the save is about to be read into memory again in play, as once it has grown; `file` is the save.
    Holding,
    // A look has read bytes of the file that the database has open, and may read more of it before it finds what
    // became of it; `file` is the save.
    Looked,
  };
  virtual void AtWriteBack(WriteBackMoment moment, const std::filesystem::path& file) const {}
  // The copy that a start makes of a sound save is on disk and about to be read back, which a failing disk can spoil
  // on the way. The real disk does nothing here.
  virtual void AtCopyWritten(const std::filesystem::path& copy) const {}
};

// The words for the save, or a file of it, that refused a write with `error` (an errno) during play: what is wrong with
// it and what puts it right, as a start that met the same fault says it. EAGAIN is a lock that another program holds
// on it, EBUSY a read of it by another program that keeps what is saved out of it.
std::string RefusedInPlay(const std::filesystem::path& file, int error, const Disk& disk);
// The words for a file of the save that refused to be read or written with `error` as a start checked, copied or opened
// the save, before anything was played. A disk that is full is told with the room that it has and what writing
// `bytesToWrite` and some play needs.
std::string RefusedAtAStart(const std::filesystem::path& file, int error, std::uintmax_t bytesToWrite,
                            const Disk& disk);

// The two for a database's own writes, with no more to write at a start than play's first changes. The disk outlives
// the words.
std::function<std::string(const std::filesystem::path&, int)> RefusedInPlayOn(const Disk& disk);
std::function<std::string(const std::filesystem::path&, int)> RefusedAtAStartOn(const Disk& disk);

// A file of the save that refused to be read or written as the save was checked, copied or written back: `error` is
// the errno of the disk's refusal, or EAGAIN for a lock that another program holds on it. What() is a start's words.
class FileRefused : public UnusableSave {
 public:
  FileRefused(int error, const std::string& words) : UnusableSave(words), _error(error) {}

  int Error() const { return _error; }

 private:
  int _error;
};

// Takes the folder for this program, made when missing, and checks that it takes new files. Throws UnusableSave when
// another program holds it or it refuses writes, and std::runtime_error when it cannot be a folder at all; a folder
// that it made is then gone again.
engine::FolderLock TakeWritableFolder(const std::filesystem::path& folder, const Disk& disk = Disk::Real());

// The files of a save in the folder, sorted: the save, its log, its copies and whatever was set aside, all named after
// it.
std::vector<std::filesystem::path> FilesOfASave(const std::filesystem::path& folder);

// A folder given for a save that holds none, but a game's data folder with a farm in it, as the folder above the
// game's own does. Nothing has been made in it, not even a log.
class AboveAFarm : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For a save to be kept in `saveFolder`, inside `holder` (the folder itself, or the game's data folder above it):
// throws AboveAFarm, with FarmWithin's words, when `saveFolder` holds nothing of a save and a folder in `holder` is a
// game's data folder with a farm in it.
void RefuseANewSaveBesideAFarm(const std::filesystem::path& saveFolder, const std::filesystem::path& holder);

class SaveFolder {
 public:
  // Takes the folder for this program, made when missing, when no other program holds it, it and the save in it take
  // writes, and the disk has room for a copy of the save and some play. Throws UnusableSave, having written nothing;
  // another program that holds the folder is told before what the disk would say.
  static SaveFolder Take(const std::filesystem::path& folder, const Disk& disk = Disk::Real());

  // The words for a folder that another program holds; a game that holds its own data folder says the same.
  static std::string InUse(const std::filesystem::path& folder);

  // Checks again, as Take did, for a save that was put in place while the folder was held. Throws UnusableSave.
  void CheckTakesWrites(const Disk& disk) const;

  // For a save to be written into a folder that was removed and made again while it was held: takes the new folder as
  // Take did the first. False when another program took it first; throws std::runtime_error when there is no folder.
  bool HoldAgain();

  // Where the folder that it holds is now, when it has been moved or renamed as a whole: nothing while it has its name,
  // and nothing once it is gone.
  std::optional<std::filesystem::path> MovedTo() const;
  // Takes that place as its own name.
  void FollowTo(const std::filesystem::path& folder) { _folder = folder; }

  // For a start that plays nothing after all: the folders that Take made go again, while they hold nothing.
  void RemoveWhatItMade() const;

 private:
  SaveFolder(engine::FolderLock lock, std::filesystem::path folder, std::vector<std::filesystem::path> made)
      : _lock(std::move(lock)), _folder(std::move(folder)), _made(std::move(made)) {}

  std::optional<engine::FolderLock> _lock;
  std::filesystem::path _folder;
  // Deepest first.
  std::vector<std::filesystem::path> _made;
};

}  // namespace backend
