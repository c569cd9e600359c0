// The save that the backend plays, from the start's first check to the end: its folder, held throughout so that no
// other program opens the save too; the file, opened as the start finds it or as the player chose to put in its place;
// the database on it; and the watch that keeps it under its name. When another program removes, replaces or cuts short
// the file that the database has open, the save is written back whole under its name and play goes on in it; until it
// can be, every change is refused with the words that say why, and what only reads is answered from what the backend
// holds. A folder of the save moved as a whole on its disk takes the open file with it: the save goes on there.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/Database.h"
#include "backend/SaveFile.h"
#include "backend/SaveFolder.h"
#include "backend/SaveWatch.h"
#include "backend/Settings.h"

namespace backend {

class OpenSave : private Database::Keeper {
 public:
  // Takes the save's folder, as SaveFolder::Take does: throws UnusableSave, having written nothing.
  explicit OpenSave(const Settings& settings);
  OpenSave(const OpenSave&) = delete;
  OpenSave& operator=(const OpenSave&) = delete;
  ~OpenSave();

  // Opens the save, or what the player chose to put in the place of a damaged or missing one, and watches it from
  // now on. Throws the SaveToReplace when they chose nothing, or UnusableSave when what they chose cannot be kept.
  Database& Open();

  // What the player is to be told, once, of a save that was written back; empty when there is nothing new. What the
  // last run saw as it closed comes first, at a start.
  std::string TakeNotice();
  // Notices that were taken but never told, as by a game that closed in the frames after it took them: they are noted
  // as the save closes, for the next start, in its words, as if no one had taken them.
  void GiveBackUntold(const std::vector<std::string>& notices);
  // Why every change is refused now, when that began or its words changed since the last take; empty words when it
  // ended. The words are those that a refused change throws, so the two are one fault to the player.
  std::optional<SaveRefusal> TakeRefusal();
  // Why every change is refused now, as the last look found it, whoever took it; empty words while changes are kept.
  SaveRefusal Refusal();
  // A change that the disk refused with `error`, an errno, as a full or read-only one does, or a file of the save that
  // may not be written. The watch looks from now on whether the disk takes writes again, and once it does, tells so
  // in the refusal's count of changes kept again, so that what the game holds is sent then, not tried blind.
  void NoteRefusedByDisk(int error);

  // The folder that holds the save now, which follows the folder where it was moved. Inside a turn of the database.
  std::filesystem::path Folder() const { return _file.Save().parent_path(); }

 private:
  // The open file is checked in every turn of the database, as soon as a name goes from its folder, and once a
  // gap (Settings::saveWatchGap) while no request comes.
  void Watch(const std::stop_token& stop);
  CheckedSave OpenChosen() const;

  // Inside a turn. What cannot be put right is kept for a commit that would change something to throw, and told.
  void Check() override;
  void Look();
  // Nothing when the file could not be read.
  std::optional<SaveChange> FindChange(std::optional<FileIdentity>& now);
  // True while the file that the database has open lies empty, not yet long enough to be told as cut short.
  bool MayBeFilledYet(SaveChange change, const std::optional<FileIdentity>& now);
  std::string WhyNoChange() const override { return _notWrittenBack; }
  bool IsNoChangeUntilRestart() const override { return !_neverWrittenBack.empty(); }
  void Committed() override { _isKeptAgainUnconfirmed = false; }
  void PageWritten() override;
  // Inside a turn. True once, when the disk that refused the last change takes writes again, as far as a look can
  // tell; it is looked at only as often as the gap that the refusal set.
  bool TakesWritesAgain();
  // The file as the backend's own last write into it left it: `identity` as looked at just after, and `bytes`, which
  // the backend knows and never takes from the file, where another program may have written since.
  void HoldAs(const FileIdentity& identity, std::string bytes);
  // The file opened again under the name that it has now, its log and the log's index.
  void Remember();
  // The same for a file written back, whose bytes and identity were taken before it was put in the save's place: read
  // once it is there, they could be what another program wrote into it since.
  void RememberAsWritten(const FileIdentity& written, std::string bytes);
  void RememberLogs();
  // Runs `writeIn`, which writes the log into the file, following its writes in the bytes held.
  void FollowWritesIn(const std::function<void()>& writeIn);
  // The file as held, with times that say nothing while a write by another program could have left them as they are.
  FileIdentity HeldAsLookedAt() const;
  // Whether the file's times tell, at `atNs`, any write after those that the backend holds.
  bool AreTimesTold(std::int64_t atNs) const;
  // Throws Unread when the file cannot be read.
  HeldBytes HeldFileBytes();
  void HoldEveryPage();
  // The same in play, where the pages that the cache let go are read from the bytes that the backend left in the file,
  // not from the file, which another program may be writing just then.
  void HoldEveryPageAgain();
  void WriteBack(SaveChange found);
  // False when another program changed the file written back before it could be opened: that file is kept meanwhile.
  bool WriteBackOnce(SaveChange found);
  void KeepWrittenBackChanged(SaveChange change, std::vector<MetInItsPlace> met, const FileIdentity& written,
                              const std::string& bytes);
  // For a write-back that the disk refused, as a full one does: keeps another program's file that stands in the save's
  // place, and gives `stopped` with what has been kept so.
  SaveNotWrittenBack& KeepMeanwhile(SaveChange change, bool isFolderHeld, SaveNotWrittenBack& stopped);
  // The log or its index that no longer has its name, if one does not.
  std::optional<std::filesystem::path> DeletedLog() const;
  void KeepTheLog(const std::filesystem::path& deleted);
  // What a deleted log holds, written into the save as soon as its name goes, before the look.
  void WriteDeletedLogIn();
  // The log is written into the file here, just after the file was found as the backend left it.
  void WriteLogInWhenLong();
  // And here as the program closes, before the database would write it in unasked.
  void WriteLogInBeforeClosing();
  // Whether the file still holds, at its size, its header and `count` bytes from `offset`, what the backend left there:
  // asked before each page that goes from the log into it, since another program may write into it meanwhile.
  bool IsFileAsLeftAt(std::int64_t offset, std::int64_t count);
  // The same, as the database asks it.
  Database::FileAsLeft FileAsLeft();
  // So are the pages of each commit copied into it, which a deleted log would take with it at a kill.
  void CopyLogIn();
  // While what the log holds is not all in the file, the log has a second name, which goes once it is.
  void NameTheLogTwiceWhileNeeded();
  void ForgetTheSecondName();
  // False when the save's name is gone for another reason than a move of a folder that holds it.
  bool FollowMovedFolder();
  // For the next reply, and for the next start should no reply take it: the same, in the words of each moment.
  void AddNotice(const std::string& words, const std::string& atTheNextStart);
  // What the last run saw as it closed and had no one to tell, now told at this start; and what this one leaves
  // untold as it closes, for the next.
  void TellWhatWasLeftUntold();
  void NoteWhatIsLeftUntold();
  // The words, with what the disk says now.
  std::string Tell(SaveNotWrittenBack stopped) const;

  Settings _settings;
  SaveFolder _folder;
  SaveFile _file;
  std::optional<Database> _database;
  // The file that is open, as the backend's own last write into it left it, its first bytes and all of them.
  FileIdentity _held;
  std::string _heldBytes;
  std::string _heldHeader;
  // No look has compared its bytes since it was held anew.
  bool _isHeldUnlooked = false;
  // A page of the backend's went into the file just as another program wrote it, so what that program wrote may hold
  // it; until the file is written back, or found as the backend left it.
  bool _isPageOverAnother = false;
  // The log and its index that the database has open.
  FileIdentity _heldLog;
  FileIdentity _heldIndex;
  // The log has its second name, beside the save.
  bool _isLogNamedTwice = false;
  // The pages that the cache holds, made to hold every page of the file and its log.
  std::int64_t _pagesHeld = 0;
  // What other programs wrote or put in the save's place, each kept under a name of its own while the save could not
  // be written back, in the order they were met, and the change that the look found first; until the save is written
  // back.
  struct KeptMeanwhile {
    SaveChange change = SaveChange::Removed;
    std::vector<MetInItsPlace> met;
  };
  std::optional<KeptMeanwhile> _keptMeanwhile;
  // Why a save cut short can never be written back whole; each later change throws it.
  std::string _neverWrittenBack;
  // Why the save could not be written back at the last check; empty when the path names the open file.
  std::string _notWrittenBack;
  // When the file was first found empty, while it may be filled yet.
  std::optional<std::chrono::steady_clock::time_point> _emptySince;
  std::mutex _noticeMutex;
  std::string _notice;
  // The same notices in the words of the next start, for the note that a close leaves when no reply took them.
  std::string _untold;
  // Each notice of this run in the words of play, with those of the next start, for one given back untold.
  std::vector<std::pair<std::string, std::string>> _inBothWords;
  // The note of what was left untold, which goes once the notice that holds its words is taken.
  std::optional<std::filesystem::path> _untoldNote;
  // The change that the disk refused last, while it is not known to take writes again: the errno, the room that the
  // disk had then, and when it is looked at next. Inside a turn.
  struct DiskRefusal {
    int error = 0;
    std::uintmax_t room = 0;
    // The seam refused it, not the disk, whose room then says nothing.
    bool isSeams = false;
    std::chrono::steady_clock::time_point nextLook;
  };
  std::optional<DiskRefusal> _diskRefusal;
  // The gap between looks at such a disk, longer each time that a change is refused again after the disk was told as
  // taking writes with none kept since: a disk that a look finds writable may still refuse what a change writes.
  std::chrono::milliseconds _diskLookGap{0};
  bool _isKeptAgainUnconfirmed = false;
  // The refusal last told, and one to tell that differs from it.
  SaveRefusal _toldRefusal;
  std::optional<SaveRefusal> _refusal;
  // Last, so that it stops before anything that it looks at goes.
  std::jthread _watcher;
};

}  // namespace backend
