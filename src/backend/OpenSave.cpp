#include "backend/OpenSave.h"

#include <fmt/core.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "backend/FolderMove.h"
#include "backend/SaveNames.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/FolderLock.h"

namespace backend {
namespace {

// The pages that the database keeps in memory at the least: as many as it keeps unasked, 2000 KiB of 4 KiB pages.
constexpr std::int64_t kLeastPagesHeld = 500;
// The log is written into the file once it holds this many pages, as the database does unasked.
constexpr int kLogPagesWrittenIn = 1000;
// A program that writes another file over the save, as `cp` does, first empties it and only then writes: a file found
// empty is told as cut short once it has stayed empty this long, and the closing look waits for that.
constexpr std::chrono::seconds kEmptyBeforeCut{5};
constexpr std::chrono::milliseconds kEmptyLookGap{100};

const Disk& DiskOf(const Settings& settings) {
  return settings.disk ? *settings.disk : Disk::Real();
}

}  // namespace

OpenSave::OpenSave(const Settings& settings)
    : _settings(settings),
      _folder(SaveFolder::Take(settings.dataDir, DiskOf(settings))),
      _file(settings.dataDir, DiskOf(settings)) {}

// Closing the database writes its log into the file, which is looked at once more first.
OpenSave::~OpenSave() {
  if (!_database) return;
  _watcher.request_stop();
  if (_watcher.joinable()) _watcher.join();
  _database->Alone([this] {
    try {
      Check();
      while (_emptySince) {
        std::this_thread::sleep_for(kEmptyLookGap);
        Check();
      }
    } catch (const std::exception&) {
      // What the check could not put right is kept as it is below.
    }
    // A save that could not be written back keeps its log beside it, as it is.
    if (!_notWrittenBack.empty()) _database->KeepLogOnClose();
  });
}

Database& OpenSave::Open() {
  const std::filesystem::path opened = OpenChosen();
  // What refuses the opening stops a start, which then plays nothing and says so in its own words.
  const Disk& disk = DiskOf(_settings);
  try {
    _database.emplace(opened, RefusedAtAStartOn(disk));
  } catch (const SaveNotWritten& refused) {
    throw UnusableSave(refused.what());
  }
  _database->TellRefusalsWith(RefusedInPlayOn(disk));
  Remember();
  _database->KeepWith(*this);
  _database->Alone([this] { HoldEveryPage(); });
  _watcher = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
  return *_database;
}

// The save to open: the one there, when it is sound, or what the player chose to put in the place of a damaged or
// missing one. The folder is held throughout, so no other program opens the damaged file, a copy or the new save in
// between.
std::filesystem::path OpenSave::OpenChosen() const {
  try {
    return _file.Open();
  } catch (const SaveToReplace& unopened) {
    const std::optional<Replacement> choice = _settings.replaceSave ? _settings.replaceSave(unopened) : std::nullopt;
    if (!choice) {
      // Nothing is played, so nothing is left that this start made, as at the old name of a folder that was moved.
      _folder.RemoveWhatItMade();
      throw;
    }
    if (*choice == Replacement::Copy) {
      _file.UseCopy(unopened.Copy().value());
      _folder.CheckTakesWrites(DiskOf(_settings));
      return _file.OpenCopyPutInPlace();
    }
    _file.StartAfresh();
  }
  _folder.CheckTakesWrites(DiskOf(_settings));
  return _file.Open();
}

std::string OpenSave::TakeNotice() {
  const std::lock_guard lock(_noticeMutex);
  return std::exchange(_notice, {});
}

std::optional<SaveRefusal> OpenSave::TakeRefusal() {
  const std::lock_guard lock(_noticeMutex);
  return std::exchange(_refusal, std::nullopt);
}

SaveRefusal OpenSave::Refusal() {
  const std::lock_guard lock(_noticeMutex);
  return _toldRefusal;
}

// Another program may remove, replace or write over the save while no request comes: it is looked at as soon as
// names have stopped going from its folder, and at least once a gap otherwise. A log that a cleaner deleted is written
// into the save before that, as soon as its name goes, since a kill would take what it holds.
void OpenSave::Watch(const std::stop_token& stop) {
  NamesGone namesGone;
  _database->Alone([&] { namesGone.Watch(Folder()); });
  while (namesGone.Wait(_settings.saveWatchGap, stop)) {
    const auto writeDeletedLogIn = [&] { _database->Alone([&] { WriteDeletedLogIn(); }); };
    if (!namesGone.Settle(_settings.saveWatchGap, stop, writeDeletedLogIn)) return;
    _database->Alone([&] {
      try {
        Check();
      } catch (const std::exception&) {
        // The next request meets the same fault, and is answered with its words.
      }
      // The folder may have been made again since.
      namesGone.Watch(Folder());
    });
  }
}

// A file cut short loses pages that the database may not have read since it opened it, and those can only be written
// back from its memory. Reading every page once keeps them there, in a cache made to hold the database twice over, so
// that it may grow before it is made larger again. The database is the file and its log: a long session writes
// megabytes into the log before a checkpoint moves them into the file, and a cache sized for the file alone would
// let them push out the pages that only the file holds.
void OpenSave::HoldEveryPage() {
  _pagesHeld = std::max(kLeastPagesHeld, 2 * _database->QueryInteger("PRAGMA page_count"));
  _database->RunScript(fmt::format("PRAGMA cache_size = {}", _pagesHeld).c_str());
  _database->RunScript("PRAGMA quick_check");
}

// A refusal is told as soon as it is seen, not only to the next change, which may be long in coming: a save whose
// folder went with it, or that cannot be written back for another reason, is told once by the watch's look.
void OpenSave::Check() {
  Look();

  const std::lock_guard lock(_noticeMutex);
  const SaveRefusal now{.words = _notWrittenBack, .isUntilRestart = IsNoChangeUntilRestart()};
  if (now == _toldRefusal) return;
  _toldRefusal = now;
  _refusal = now;
}

void OpenSave::Look() {
  if (!_neverWrittenBack.empty()) {
    _notWrittenBack = _neverWrittenBack;
    return;
  }

  const std::filesystem::path save = _file.Save();
  const std::optional<FileIdentity> now = FileIdentity::Of(save);
  const SaveChange change = FindSaveChange(_held, _heldHeader, _heldDigest, now, HeldFileBytes());
  // Its bytes are the ones that it had, so what moved its times alone is no write to tell of.
  if (change == SaveChange::None) {
    _held.modifiedNs = now->modifiedNs;
    _held.changedNs = now->changedNs;
  }
  if (MayBeFilledYet(change, now)) return;
  try {
    if (change == SaveChange::Removed && FollowMovedFolder()) {
      _notWrittenBack.clear();
      return;
    }
    if (change != SaveChange::None) {
      WriteBack(change);
    } else if (const std::optional<std::filesystem::path> deleted = DeletedLog()) {
      KeepTheLog(*deleted);
    } else {
      WriteLogInWhenLong();
      if (2 * _database->QueryInteger("PRAGMA page_count") > _pagesHeld) HoldEveryPage();
    }
    _notWrittenBack.clear();
  } catch (const SaveNotWritten& stop) {
    _notWrittenBack = stop.what();
  }
}

// Until then no look writes the log into the file, and every change goes into the log.
bool OpenSave::MayBeFilledYet(SaveChange change, const std::optional<FileIdentity>& now) {
  if (change != SaveChange::CutShort || now->size > 0) {
    _emptySince.reset();
    return false;
  }
  const auto lookedAt = std::chrono::steady_clock::now();
  if (!_emptySince) _emptySince = lookedAt;
  if (lookedAt - *_emptySince < kEmptyBeforeCut) return true;

  _emptySince.reset();
  return false;
}

// The save is read only through the database's own handle of it, which keeps the locks that tell other programs that
// it is held; any other handle closed would end them.
HeldBytes OpenSave::HeldFileBytes() {
  return [this](std::int64_t offset, std::int64_t count) { return _database->FileBytes(offset, count); };
}

void OpenSave::RememberAsWritten(const FileIdentity& written, const std::string& bytes) {
  Remember();
  _held = written;
  _heldHeader = bytes.substr(0, kHeaderBytes);
  _heldDigest = engine::Sha256Hex(bytes);
}

void OpenSave::Remember() {
  RememberFile();
  const std::filesystem::path save = _file.Save();
  _heldLog = FileIdentity::Of(save.string() + kWriteAheadLog).value_or(FileIdentity());
  _heldIndex = FileIdentity::Of(save.string() + kLogIndex).value_or(FileIdentity());
}

void OpenSave::RememberFile() {
  _held = FileIdentity::Of(_file.Save()).value_or(FileIdentity());
  _heldHeader = HeldFileBytes()(0, kHeaderBytes);
  _heldDigest = DigestOf(HeldFileBytes(), _held.size);
}

// A file that another program removed, replaced or moved away meanwhile keeps the identity that it had, by which the
// next look finds what became of it, and follows a moved folder.
void OpenSave::RememberWrittenIn() {
  const std::optional<FileIdentity> now = FileIdentity::Of(_file.Save());
  if (now && now->device == _held.device && now->inode == _held.inode) RememberFile();
}

std::optional<std::filesystem::path> OpenSave::DeletedLog() const {
  for (const auto& [suffix, held] : {std::pair{kWriteAheadLog, _heldLog}, std::pair{kLogIndex, _heldIndex}}) {
    if (held.inode == 0) continue;
    const std::filesystem::path log = _file.Save().string() + suffix;
    const std::optional<FileIdentity> now = FileIdentity::Of(log);
    if (!now || now->device != held.device || now->inode != held.inode) return log;
  }
  return std::nullopt;
}

// What the database writes into a log that no name reaches is lost at a kill. The save has just been found as the
// backend left it, so the log is written into it whole, and opening the save again makes the log and its index anew.
// Another program may remove or replace the save just before it is opened again: the next look then writes it back
// from what the database holds, as for a save removed or replaced at any other moment.
void OpenSave::KeepTheLog(const std::filesystem::path& deleted) {
  _database->WriteWholeLogIn();
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::OpeningAgain, _file.Save());
  RememberWrittenIn();
  if (!_database->OpenAgain(_file.Save())) return;
  Remember();
  HoldEveryPage();
  AddNotice(SaveLogDeleted{.save = _file.Save(), .log = deleted}.Words());
}

// Only into the file that the database has open, and only while it is as the backend left it: no name is made or moved
// here, so a folder on its way out, halfway through `rm -r`, is left to go. The look after makes the log again.
void OpenSave::WriteDeletedLogIn() {
  if (!_notWrittenBack.empty() || !_neverWrittenBack.empty() || !DeletedLog()) return;
  const std::optional<FileIdentity> now = FileIdentity::Of(_file.Save());
  if (FindSaveChange(_held, _heldHeader, _heldDigest, now, HeldFileBytes()) != SaveChange::None) return;
  try {
    _database->WriteWholeLogIn();
    RememberWrittenIn();
  } catch (const SaveNotWritten&) {
    // The look after meets the same refusal, and tells it.
  }
}

void OpenSave::WriteLogInWhenLong() {
  if (_database->LogPages() < kLogPagesWrittenIn) return;

  _database->WriteLogIn();
  RememberWrittenIn();
}

void OpenSave::AddNotice(const std::string& words) {
  // Each is told, should another come before a reply takes the first.
  const std::lock_guard lock(_noticeMutex);
  _notice += (_notice.empty() ? "" : "\n\n") + words;
}

std::string OpenSave::Tell(SaveNotWrittenBack stopped) const {
  const std::filesystem::path folder = stopped.save.parent_path();
  std::error_code unknown;
  stopped.isFolderGone = !std::filesystem::is_directory(folder, unknown);
  stopped.room = DiskOf(_settings).Room(folder);
  stopped.startedAgain = _settings.startedAgain;
  return stopped.Words();
}

// Everything that can fail is done before the open file is let go: until then, a failure leaves it open and whole for
// the next try. The file written holds what the open one held, and its log too.
void OpenSave::WriteBack(SaveChange found) {
  const std::filesystem::path save = _file.Save();
  // A file kept at an earlier try left the save's name empty, and the change is still the one found then.
  const SaveChange change = _keptMeanwhile && found == SaveChange::Removed ? _keptMeanwhile->change : found;
  const auto isWrittenOver = [](SaveChange c) {
    return c == SaveChange::WrittenInPlace || c == SaveChange::ChangedInside;
  };
  const bool wasWrittenOver = isWrittenOver(change) || (_keptMeanwhile && isWrittenOver(_keptMeanwhile->change));
  const std::uintmax_t hadBytes = _held.size;
  SaveNotWrittenBack stopped{.save = save, .change = change};
  std::optional<std::filesystem::path> written;
  std::optional<FileIdentity> writtenAs;
  std::string writtenBytes;
  std::vector<MetInItsPlace> met;
  std::optional<SaveFile::KeptBoth> keptBoth;
  bool isFolderHeld = false;
  try {
    stopped.bytesToWrite = _database->QueryInteger("PRAGMA page_count") * _database->QueryInteger("PRAGMA page_size");
    // A folder made again is no longer held, and another program could open the save written into it.
    isFolderHeld = _folder.HoldAgain();
    if (isFolderHeld) {
      const std::set<std::int64_t> readFromFile =
          _database->PagesReadFromFile([&] { written = _file.WriteAgain(_database->Connection()); });
      // A page that the database did not hold was read from the file, which is another program's now. Only a free
      // page, whose bytes nothing reads, may come from there; any other would mix the two.
      const bool mayBeMixed = written && wasWrittenOver && IsAnyNeeded(*written, readFromFile);
      if (mayBeMixed) {
        keptBoth = _file.KeepBoth(*written);
      } else if (written) {
        writtenAs = FileIdentity::Of(*written);
        writtenBytes = engine::Files::Read(written->string()).value_or("");
        met = _file.PutBack(*written, _held, change);
      }
    }
  } catch (const FileRefused& refused) {
    // Named as the save, which is what the player knows of the file written in its place.
    stopped.refused = RefusedInPlay(save, refused.Error(), DiskOf(_settings));
    throw SaveNotWritten(Tell(KeepMeanwhile(change, isFolderHeld, stopped)));
  } catch (const std::exception& failure) {
    // Such as another program that keeps the save's place taken: what the moves met there is kept already.
    stopped.failure = failure.what();
    if (_keptMeanwhile) stopped.keptMeanwhile = _keptMeanwhile->met.front();
    throw SaveNotWritten(Tell(stopped));
  }
  if (!isFolderHeld) {
    stopped.folderTakenBy = engine::FolderLock::Holder(save.parent_path()).value_or("a program");
    throw SaveNotWritten(Tell(stopped));
  }
  if (keptBoth) {
    // Neither is written into on the way out.
    _database->KeepLogOnClose();
    stopped.writtenThereKeptAs = keptBoth->writtenThere;
    if (_keptMeanwhile) stopped.writtenThereKeptAs = _keptMeanwhile->met.front().keptAs;
    stopped.heldKeptAs = keptBoth->held;
    _neverWrittenBack = Tell(stopped);
    throw SaveNotWritten(_neverWrittenBack);
  }
  if (!written) {
    // It is kept as it was, so what the database holds beside it in its log stays there on the way out.
    _database->KeepLogOnClose();
    stopped.readsBackDamaged = true;
    _neverWrittenBack = Tell(stopped);
    throw SaveNotWritten(_neverWrittenBack);
  }

  // The file let go is gone, or kept as it was beside its log, so nothing is written into it on the way out. The file
  // written back may go too before it is opened, as with its folder removed whole: the database then plays on in what
  // it held, and the next look writes it back again.
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::InPlace, save);
  try {
    _database->OpenWrittenBack();
  } catch (const std::exception& failure) {
    stopped.failure = failure.what();
    throw SaveNotWritten(Tell(stopped));
  }
  if (_keptMeanwhile) {
    met.insert(met.begin(), _keptMeanwhile->met.begin(), _keptMeanwhile->met.end());
    _keptMeanwhile.reset();
  }
  if (writtenAs) {
    RememberAsWritten(*writtenAs, writtenBytes);
  } else {
    Remember();
  }
  HoldEveryPage();

  const SaveWrittenBack told{
      .save = save, .hadBytes = hadBytes, .met = std::move(met), .holder = _settings.startedAgain};
  AddNotice(told.Words());
}

// Another program's file left in the save's place would be read with the log beside it, which holds the backend's
// latest changes and not that file's: by the next start, should the game close before the save can be written back,
// and the farm would be a mix of the two. It is kept under a name of its own at once instead, with a rename, which
// needs no room on a full disk, and the save's name is left as for a save removed.
SaveNotWrittenBack& OpenSave::KeepMeanwhile(SaveChange change, bool isFolderHeld, SaveNotWrittenBack& stopped) {
  const bool isAnotherFileThere =
      change == SaveChange::Replaced || change == SaveChange::WrittenInPlace || change == SaveChange::ChangedInside;
  if (isFolderHeld && isAnotherFileThere) {
    try {
      if (std::optional<MetInItsPlace> met = _file.KeepWhatIsInPlace(_held, change)) {
        if (!_keptMeanwhile) _keptMeanwhile = KeptMeanwhile{.change = change};
        _keptMeanwhile->met.push_back(std::move(*met));
      }
    } catch (const std::exception&) {
      // It stays where it is, and the next look tries again.
    }
  }
  if (_keptMeanwhile) stopped.keptMeanwhile = _keptMeanwhile->met.front();
  return stopped;
}

// Only the very file that the database has open is followed, into the folder that is held. What the log holds goes
// into the file first, so that nothing is left to be written at the old name. A folder moved again, or removed, just
// before the save is opened where it went is followed at the next look, to where it is then.
bool OpenSave::FollowMovedFolder() {
  const std::optional<std::filesystem::path> folder = _folder.MovedTo();
  if (!folder) return false;
  const SaveFile moved(*folder);
  const std::optional<FileIdentity> there = FileIdentity::Of(moved.Save());
  if (!there || there->device != _held.device || there->inode != _held.inode) return false;

  // Told from where the save was at the start, where a later start looks for it, so that a folder moved on again is
  // named, and noted there, by where it is now; one moved back there, or renamed at two levels, by this move alone.
  SaveFolderMoved told = FindFolderMoved(_settings.dataDir, *folder);
  std::error_code unknown;
  if (std::filesystem::equivalent(told.from, told.to, unknown) ||
      !std::filesystem::exists(told.from.parent_path(), unknown)) {
    told = FindFolderMoved(Folder(), *folder);
  }
  _database->WriteWholeLogIn();
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::OpeningAgain, moved.Save());
  if (!_database->OpenAgain(moved.Save())) return true;
  _file = moved;
  _folder.FollowTo(*folder);
  Remember();
  HoldEveryPage();
  NoteFolderMoved(told);
  AddNotice(told.Words());
  return true;
}

}  // namespace backend
