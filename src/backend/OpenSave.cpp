#include "backend/OpenSave.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "backend/FolderMove.h"
#include "backend/SaveNames.h"
#include "backend/WriteSeam.h"
#include "engine/base/Files.h"
#include "engine/base/FolderLock.h"

namespace backend {
namespace {

// The pages that the database keeps in memory at the least: as many as it keeps unasked, 2000 KiB of 4 KiB pages.
constexpr std::int64_t kLeastPagesHeld = 500;
// The log is written into the file once it holds this many pages, as the database does unasked.
constexpr int kLogPagesWrittenIn = 1000;
// Looks at a file that is written meanwhile, before what the last one found is taken.
constexpr int kLooksWhileWritten = 5;
// A program that writes another file over the save, as `cp` does, first empties it and only then writes: a file found
// empty is told as cut short once it has stayed empty this long, and the closing look waits for that.
constexpr std::chrono::seconds kEmptyBeforeCut{5};
constexpr std::chrono::milliseconds kEmptyLookGap{100};
// How often a start checks a save that another program writes into each time before it was opened, before it gives
// up.
constexpr int kChecksAtAStart = 3;
// The times of a file tell a write by another program once the clock that they come from has moved past them.
constexpr std::chrono::milliseconds kTimesTellAfter{50};
// How often a save written back is changed by another program before it could be opened, before that turn gives up.
constexpr int kWrittenBackChanged = 8;
// The longest gap between looks at a disk that refused a change.
constexpr std::chrono::milliseconds kLongestDiskLookGap{30000};

// The held file could not be read just then, as on a disk that fails: that look tells nothing of it.
struct Unread {};

// Up to `count` bytes from `offset` of the file that has the name `file`, read with a handle of its own: for a file
// that the database does not hold, whose locks no handle closed can end.
HeldBytes BytesAt(const std::filesystem::path& file) {
  return [file](std::int64_t offset, std::int64_t count) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(offset);
    std::string bytes(static_cast<size_t>(std::max<std::int64_t>(count, 0)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
  };
}

const Disk& DiskOf(const Settings& settings) {
  return settings.disk ? *settings.disk : Disk::Real();
}

int SeamWriteRefusal(const Settings& settings) {
  return settings.seamWriteRefusal ? settings.seamWriteRefusal() : 0;
}

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

OpenSave::OpenSave(const Settings& settings)
    : _settings(settings),
      _folder(SaveFolder::Take(settings.dataDir, DiskOf(settings))),
      _file(settings.dataDir, DiskOf(settings)) {}

// Closing the database would write its log into the file: the file is looked at once more first, and the backend writes
// the log in itself.
OpenSave::~OpenSave() {
  if (!_database) return;
  _watcher.request_stop();
  if (_watcher.joinable()) _watcher.join();
  _database->Alone([this] {
    try {
      Check();
      WriteLogInBeforeClosing();
      while (_emptySince) {
        std::this_thread::sleep_for(kEmptyLookGap);
        Check();
      }
    } catch (const std::exception&) {
      // What the check could not put right is kept as it is below.
    }
    // A save that could not be written back keeps its log beside it, as it is.
    if (!_notWrittenBack.empty()) _database->KeepLogOnClose();
    NoteWhatIsLeftUntold();
  });
  // Closing writes the log into the save and removes it, unless a read by another program holds it back: the log then
  // stays, and so does its second name, which the next start removes.
  const std::filesystem::path log = _file.Save().string() + kWriteAheadLog;
  _database.reset();
  std::error_code unknown;
  if (_isLogNamedTwice && !std::filesystem::exists(log, unknown)) ForgetTheSecondName();
}

// The database reads the file as it opens it and holds every page of it, and only then are the file's bytes looked at
// again: when they are still the ones that the start checked, every page held is one of those. When another program
// wrote into the file in between, what was read may be its bytes, so the file is checked again as it is now.
Database& OpenSave::Open() {
  // What refuses the opening stops a start, which then plays nothing and says so in its own words.
  const Disk& disk = DiskOf(_settings);
  for (int check = 1;; ++check) {
    const CheckedSave opened = OpenChosen();
    // Opening it may write into it, as in turning a copy put in place to the mode in which the save is played, and so
    // may closing it again.
    std::string expected = opened.bytes;
    std::exception_ptr refused;
    {
      const WriteSeam::WritesCopied copied(expected);
      try {
        _database.emplace(opened.file, RefusedAtAStartOn(disk));
        HoldEveryPage();
      } catch (const std::exception&) {
        refused = std::current_exception();
        _database.reset();
      }
    }
    // Bytes of another program's may be what failed to read, and the file is then checked again as it is now.
    if (refused && engine::Files::Read(opened.file) == expected) {
      try {
        std::rethrow_exception(refused);
      } catch (const SaveNotWritten& notWritten) {
        throw UnusableSave(notWritten.what());
      }
    }
    const std::optional<FileIdentity> identity = FileIdentity::Of(opened.file);
    if (_database && identity && _database->FileBytes(0, INT_MAX) == expected) {
      HoldAs(*identity, std::move(expected));
      break;
    }
    _database.reset();
    if (check == kChecksAtAStart) throw UnusableSave(WrittenIntoAsChecked(opened.file, check));
  }
  _database->TellRefusalsWith(RefusedInPlayOn(disk));
  TellWhatWasLeftUntold();
  RememberLogs();
  _database->KeepWith(*this);
  _watcher = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
  return *_database;
}

// The save to open: the one there, when it is sound, or what the player chose to put in the place of a damaged or
// missing one. The folder is held throughout, so no other program opens the damaged file, a copy or the new save in
// between.
CheckedSave OpenSave::OpenChosen() const {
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
  if (_notice.empty()) return {};
  if (_untoldNote) {
    std::error_code unknown;
    std::filesystem::remove(*_untoldNote, unknown);
    _untoldNote.reset();
  }
  _untold.clear();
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

// A page that only the file holds, and that the cache let go as a change larger than it was written, would otherwise be
// read from the file as another program finds it, and then held and written back as the backend's own.
void OpenSave::HoldEveryPageAgain() {
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::Holding, _file.Save());
  _database->ReadFileFrom(_heldBytes, [this] { HoldEveryPage(); });
}

// A refusal is told as soon as it is seen, not only to the next change, which may be long in coming: a save whose
// folder went with it, or that cannot be written back for another reason, is told once by the watch's look.
void OpenSave::Check() {
  Look();
  const bool isDiskBack = TakesWritesAgain();

  const std::lock_guard lock(_noticeMutex);
  SaveRefusal now{
      .words = _notWrittenBack, .isUntilRestart = IsNoChangeUntilRestart(), .keptAgain = _toldRefusal.keptAgain};
  if (isDiskBack || (now.words.empty() && !_toldRefusal.words.empty())) ++now.keptAgain;
  if (now == _toldRefusal) return;
  _toldRefusal = now;
  _refusal = now;
}

void OpenSave::NoteRefusedByDisk(int error) {
  if (!_database) return;
  _database->Alone([&] {
    const bool isRefusedAgain = _isKeptAgainUnconfirmed;
    _isKeptAgainUnconfirmed = false;
    _diskLookGap = isRefusedAgain ? std::min(2 * _diskLookGap, kLongestDiskLookGap) : _settings.saveWatchGap;
    _diskRefusal = DiskRefusal{.error = error,
                               .room = DiskOf(_settings).Room(Folder()),
                               .isSeams = SeamWriteRefusal(_settings) != 0,
                               .nextLook = std::chrono::steady_clock::now() + _diskLookGap};
  });
}

// What a change writes: a new page at the end of the log, into a file that may be written, on a disk that takes new
// bytes, and, where it was full, has more room than it had when it refused the change. A lock or a read that another
// program held is gone by the next look as far as a look can tell.
bool OpenSave::TakesWritesAgain() {
  if (!_diskRefusal || std::chrono::steady_clock::now() < _diskRefusal->nextLook) return false;

  const Disk& disk = DiskOf(_settings);
  const std::filesystem::path save = _file.Save();
  const bool wasFull = _diskRefusal->error == ENOSPC || _diskRefusal->error == EDQUOT;
  bool takes = SeamWriteRefusal(_settings) == 0 && disk.TryNewFile(save.parent_path()) == 0 &&
               disk.MayWrite(save) == 0 && !IsMarkedUnchangeable(save) &&
               (!wasFull || _diskRefusal->isSeams || disk.Room(save.parent_path()) > _diskRefusal->room);
  std::error_code noLog;
  const std::filesystem::path log = save.string() + kWriteAheadLog;
  if (takes && std::filesystem::exists(log, noLog)) takes = disk.MayWrite(log) == 0;
  if (!takes) {
    _diskRefusal->nextLook = std::chrono::steady_clock::now() + _diskLookGap;
    return false;
  }
  _diskRefusal.reset();
  _isKeptAgainUnconfirmed = true;
  return true;
}

void OpenSave::Look() {
  if (!_neverWrittenBack.empty()) {
    _notWrittenBack = _neverWrittenBack;
    return;
  }

  const std::int64_t lookedAt = NowNs();
  std::optional<FileIdentity> now;
  const std::optional<SaveChange> found = FindChange(now);
  // A file that cannot be read is no file written over, nor one to write into: a write that the database makes meets
  // the disk's fault, and tells it.
  if (!found) return;
  const SaveChange change = *found;
  // Its bytes are the ones that it had, so what moved its times alone is no write to tell of. Compared before the
  // clock had moved past its times, they may have been written over since with the times left as they were.
  if (change == SaveChange::None) {
    _isPageOverAnother = false;
    _held.modifiedNs = now->modifiedNs;
    _held.changedNs = now->changedNs;
    _isHeldUnlooked = !AreTimesTold(lookedAt);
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
      CopyLogIn();
      if (2 * _database->QueryInteger("PRAGMA page_count") > _pagesHeld) HoldEveryPageAgain();
    }
    _notWrittenBack.clear();
  } catch (const SaveNotWritten& stop) {
    _notWrittenBack = stop.what();
  }
}

// A file that another program writes while it is looked at may show the header of what it was and the bytes of what it
// becomes, which would be told as bytes changed inside it: it is looked at again until it stands still.
std::optional<SaveChange> OpenSave::FindChange(std::optional<FileIdentity>& now) {
  const std::filesystem::path save = _file.Save();
  const HeldBytes held = HeldFileBytes();
  const HeldBytes read = [&](std::int64_t offset, std::int64_t count) {
    std::string bytes = held(offset, count);
    DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::Looked, save);
    return bytes;
  };
  for (int look = 1;; ++look) {
    now = FileIdentity::Of(save);
    SaveChange change = SaveChange::None;
    try {
      change = FindSaveChange(HeldAsLookedAt(), _heldHeader, _heldBytes, now, read);
    } catch (const Unread&) {
      return std::nullopt;
    }
    const std::optional<FileIdentity> after = FileIdentity::Of(save);
    const bool isStill = now.has_value() == after.has_value() &&
                         (!now || (now->inode == after->inode && now->size == after->size &&
                                   now->modifiedNs == after->modifiedNs && now->changedNs == after->changedNs));
    if (isStill || look == kLooksWhileWritten) return change;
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
  return [this](std::int64_t offset, std::int64_t count) {
    std::optional<std::string> bytes = _database->FileBytes(offset, count);
    if (!bytes) throw Unread();
    return std::move(*bytes);
  };
}

void OpenSave::RememberAsWritten(const FileIdentity& written, std::string bytes) {
  _isPageOverAnother = false;
  RememberLogs();
  HoldAs(written, std::move(bytes));
}

void OpenSave::HoldAs(const FileIdentity& identity, std::string bytes) {
  _held = identity;
  _held.size = bytes.size();
  _heldHeader = bytes.substr(0, kHeaderBytes);
  _heldBytes = std::move(bytes);
  // It was looked at after the write, so what another program wrote just before the look is in it too.
  _isHeldUnlooked = true;
}

// The bytes are the ones that the backend left in the file; what has them may be another file with the same bytes,
// which the database opened again in its place.
void OpenSave::Remember() {
  RememberLogs();
  if (const std::optional<FileIdentity> now = FileIdentity::Of(_file.Save())) HoldAs(*now, std::move(_heldBytes));
}

void OpenSave::RememberLogs() {
  ForgetTheSecondName();
  const std::filesystem::path save = _file.Save();
  _heldLog = FileIdentity::Of(save.string() + kWriteAheadLog).value_or(FileIdentity());
  _heldIndex = FileIdentity::Of(save.string() + kLogIndex).value_or(FileIdentity());
}

// What the log writes into the file is followed in the bytes that the backend knows of it, never read back from the
// file, where another program may have written since. A file that another program removed, replaced or moved away
// meanwhile keeps the identity that it had, by which the next look finds what became of it, and follows a moved
// folder.
void OpenSave::FollowWritesIn(const std::function<void()>& writeIn) {
  const auto remember = [this] {
    FileIdentity identity = _held;
    const std::optional<FileIdentity> now = FileIdentity::Of(_file.Save());
    if (now && now->device == _held.device && now->inode == _held.inode) identity = *now;
    HoldAs(identity, std::move(_heldBytes));
  };
  try {
    _database->CopyWritesInto(_heldBytes, writeIn);
  } catch (...) {
    remember();
    throw;
  }
  remember();
}

// A file's times come from a clock that moves on some milliseconds at a time, so another program's write in the same
// few milliseconds as the backend's own last write leaves them as they were: until that clock has moved past them,
// they tell nothing, and the bytes are compared at every look, until one made after it had moved past them. So are
// they at the first look after the file was held anew, whose times may be those of a write that came just before they
// were taken.
FileIdentity OpenSave::HeldAsLookedAt() const {
  if (!_isHeldUnlooked && AreTimesTold(NowNs())) return _held;
  FileIdentity unproven = _held;
  unproven.modifiedNs = -1;
  unproven.changedNs = -1;
  return unproven;
}

// Times later than the clock, as once it was set back, are moved past by every write after.
bool OpenSave::AreTimesTold(std::int64_t atNs) const {
  const std::chrono::nanoseconds since(atNs - std::max(_held.modifiedNs, _held.changedNs));
  return since < std::chrono::nanoseconds::zero() || since >= kTimesTellAfter;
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
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::WritingDeletedLogIn, _file.Save());
  bool isWrittenIn = false;
  FollowWritesIn([this, &isWrittenIn] { isWrittenIn = _database->WriteDeletedLogIn(FileAsLeft()); });
  // Another program wrote into the save meanwhile: the next look keeps what it wrote and writes the save back.
  if (!isWrittenIn) return;
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::OpeningAgain, _file.Save());
  if (!_database->OpenAgain(_file.Save())) return;
  Remember();
  HoldEveryPageAgain();
  const SaveLogDeleted told{.save = _file.Save(), .log = deleted};
  AddNotice(told.Words(), told.Words(ToldWhen::AtTheNextStart));
}

// Only into the file that the database has open, and only while it is as the backend left it: no name is made or moved
// here, so a folder on its way out, halfway through `rm -r`, is left to go. The look after makes the log again.
void OpenSave::WriteDeletedLogIn() {
  if (!_notWrittenBack.empty() || !_neverWrittenBack.empty() || !DeletedLog()) return;
  const std::optional<FileIdentity> now = FileIdentity::Of(_file.Save());
  try {
    if (FindSaveChange(HeldAsLookedAt(), _heldHeader, _heldBytes, now, HeldFileBytes()) != SaveChange::None) return;
  } catch (const Unread&) {
    return;
  }
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::WritingDeletedLogIn, _file.Save());
  try {
    FollowWritesIn([this] { _database->WriteDeletedLogIn(FileAsLeft()); });
  } catch (const std::exception&) {
    // The look after meets the same fault, and tells it; one let out of the watch would end the program.
  }
}

// Closing writes whatever of the log is not in the file yet into it, with nothing to stop at a page that another
// program wrote just before. So it is written in here, as in play, and the file looked at once more: a copy written
// over it meanwhile is then kept and the save written back, and closing finds nothing left to write.
void OpenSave::WriteLogInBeforeClosing() {
  if (!_notWrittenBack.empty() || !_neverWrittenBack.empty()) return;

  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::WritingLogIn, _file.Save());
  FollowWritesIn([this] { _database->WriteLogIn(FileAsLeft()); });
  Check();
}

void OpenSave::WriteLogInWhenLong() {
  if (_database->LogPages() < kLogPagesWrittenIn) return;

  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::WritingLogIn, _file.Save());
  FollowWritesIn([this] { _database->WriteLogIn(FileAsLeft()); });
}

Database::FileAsLeft OpenSave::FileAsLeft() {
  return [this](std::int64_t offset, std::int64_t count) { return IsFileAsLeftAt(offset, count); };
}

bool OpenSave::IsFileAsLeftAt(std::int64_t offset, std::int64_t count) {
  const auto held = [this](std::int64_t from, std::int64_t length) {
    const auto at = static_cast<size_t>(from);
    return at < _heldBytes.size() ? _heldBytes.substr(at, static_cast<size_t>(length)) : std::string();
  };
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::CopyingIn, _file.Save());
  if (_isPageOverAnother) return false;
  const bool isAsLeft = _database->FileSize() == static_cast<std::int64_t>(_heldBytes.size()) &&
                        _database->FileBytes(0, kHeaderBytes) == held(0, kHeaderBytes) &&
                        _database->FileBytes(offset, count) == held(offset, count);
  if (isAsLeft) DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::PageChecked, _file.Save());
  return isAsLeft;
}

// No write into a file is made only while the file is unchanged, and `cp` takes no lock, so another program can write
// between the look at a page and its write, which then lands over what that program wrote. It cannot be kept out, but
// it can be told: the same look at the file's size and header just after the write finds that program's write, and
// the file that it wrote, kept once the look after finds it, is then known to be perhaps a mix.
void OpenSave::PageWritten() {
  if (_isPageOverAnother) return;
  _isPageOverAnother = _database->FileSize() != static_cast<std::int64_t>(_heldBytes.size()) ||
                       _database->FileBytes(0, kHeaderBytes) != _heldBytes.substr(0, kHeaderBytes);
}

// A log that a cleaner deletes takes with it, at a kill, whatever it alone holds, and a kill can come right behind the
// `rm`, before any watch could wake. So what each change wrote into the log is also in the save itself before the
// change's reply goes out: the look after each commit copies it in, once it found the file as the backend left it.
//
// Another program may write into the file while the pages are copied, as a `dd` or a `cp` does, and a page copied over
// what it wrote would leave a file that is neither its nor the backend's: before each page the file is looked at where
// that page goes, at its header and at its size, and the copy stops at the first that are not as the backend's own
// writes left them. The look after finds that program's write and keeps the file as it wrote it.
void OpenSave::CopyLogIn() {
  if (!_database->IsLogInFile()) FollowWritesIn([this] { _database->CopyLogIn(FileAsLeft()); });
  NameTheLogTwiceWhileNeeded();
}

// While another program reads the save, the log's pages stay out of it, and a cleaner's `rm` of the log with a kill
// right behind, before the watch can write them in, would take them: a second name keeps the log for the next start
// until they are in the save. A log whose name went already is written into the save at once instead.
void OpenSave::NameTheLogTwiceWhileNeeded() {
  if (_database->IsLogInFile()) {
    ForgetTheSecondName();
    return;
  }
  if (_isLogNamedTwice) return;

  const std::string log = _file.Save().string() + kWriteAheadLog;
  const std::string held = _file.Save().string() + kLogHeld;
  std::error_code unknown;
  std::filesystem::remove(held, unknown);
  if (link(log.c_str(), held.c_str()) == 0) {
    const std::optional<FileIdentity> named = FileIdentity::Of(held);
    _isLogNamedTwice = named && named->device == _heldLog.device && named->inode == _heldLog.inode;
    if (_isLogNamedTwice) return;
    std::filesystem::remove(held, unknown);
  }
  WriteDeletedLogIn();
}

// Once what the log held is in the save, or the log is another.
void OpenSave::ForgetTheSecondName() {
  if (!_isLogNamedTwice) return;
  std::error_code unknown;
  std::filesystem::remove(_file.Save().string() + kLogHeld, unknown);
  _isLogNamedTwice = false;
}

void OpenSave::AddNotice(const std::string& words, const std::string& atTheNextStart) {
  // Each is told, should another come before a reply takes the first.
  const std::lock_guard lock(_noticeMutex);
  _notice += (_notice.empty() ? "" : "\n\n") + words;
  _untold += (_untold.empty() ? "" : "\n\n") + atTheNextStart;
  _inBothWords.emplace_back(words, atTheNextStart);
}

// A text that holds several notices, as the note of the last run does, is given back a notice at a time.
void OpenSave::GiveBackUntold(const std::vector<std::string>& notices) {
  const std::lock_guard lock(_noticeMutex);
  for (const std::string& notice : notices) {
    std::string atTheNextStart = notice;
    for (const auto& [inPlay, later] : _inBothWords) {
      if (inPlay == notice) atTheNextStart = later;
    }
    _untold += (_untold.empty() ? "" : "\n\n") + atTheNextStart;
  }
}

// A file written over the save just before the program closed is kept and the save written back by the closing look,
// after the last reply went out: the player learns of it, and of where that file is kept, at the next start instead.
// The note is read only as a save's own, beside the file that the start opened.
void OpenSave::TellWhatWasLeftUntold() {
  const std::filesystem::path note = Folder() / kUntoldNote;
  const std::optional<std::string> words = engine::Files::Read(note.string());
  if (!words || words->empty()) return;
  AddNotice(*words, *words);
  const std::lock_guard lock(_noticeMutex);
  _untoldNote = note;
}

// What no reply took stays untold, a note left at the start too. The note goes with the save's folder, wherever that
// was moved; a disk that refuses it leaves the kept files to speak for themselves.
void OpenSave::NoteWhatIsLeftUntold() {
  const std::lock_guard lock(_noticeMutex);
  if (_untold.empty()) return;
  const std::filesystem::path note = Folder() / kUntoldNote;
  if (_untoldNote && *_untoldNote != note) {
    std::error_code unknown;
    std::filesystem::remove(*_untoldNote, unknown);
  }
  std::error_code unknown;
  if (std::filesystem::is_directory(Folder(), unknown)) engine::Files::Write(note.string(), _untold);
}

std::string OpenSave::Tell(SaveNotWrittenBack stopped) const {
  const std::filesystem::path folder = stopped.save.parent_path();
  std::error_code unknown;
  stopped.isFolderGone = !std::filesystem::is_directory(folder, unknown);
  stopped.room = DiskOf(_settings).Room(folder);
  stopped.startedAgain = _settings.startedAgain;
  return stopped.Words();
}

// Another program may change the file written back just after it is put in the save's place, before it is opened,
// as a `truncate` or a second `cp` that lands then: that file is kept for what it is now, and the save written again.
void OpenSave::WriteBack(SaveChange found) {
  for (int time = 0; time < kWrittenBackChanged; ++time) {
    if (WriteBackOnce(time == 0 ? found : SaveChange::Removed)) return;
  }
  SaveNotWrittenBack stopped{.save = _file.Save(), .change = _keptMeanwhile->change};
  stopped.failure =
      WriteBackKeptOut{
          .why = WriteBackKeptOut::Why::ChangedEachTime, .save = _file.Save(), .times = kWrittenBackChanged}
          .Words();
  stopped.keptMeanwhile = _keptMeanwhile->met.front();
  throw SaveNotWritten(Tell(stopped));
}

// Everything that can fail is done before the open file is let go: until then, a failure leaves it open and whole for
// the next try. The file written holds what the open one held, and its log too.
bool OpenSave::WriteBackOnce(SaveChange found) {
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
  std::vector<std::filesystem::path> logsKept;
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
      const bool isReadMixed = written && wasWrittenOver && IsAnyNeeded(*written, readFromFile);
      // A page of the backend's that went over what that program wrote leaves its file no longer its alone.
      const bool isWrittenMixed = (wasWrittenOver || change == SaveChange::CutShort) && _isPageOverAnother;
      stopped.isPageOverAnother = isWrittenMixed && !isReadMixed;
      const bool mayBeMixed = written && (isReadMixed || isWrittenMixed);
      if (mayBeMixed) {
        keptBoth = _file.KeepBoth(*written);
      } else if (written) {
        writtenAs = FileIdentity::Of(*written);
        writtenBytes = engine::Files::Read(written->string()).value_or("");
        met = _file.PutBack(*written, _held, change, logsKept);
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
  bool isOpened = false;
  try {
    isOpened = _database->OpenWrittenBack(writtenBytes, [&] {
      HoldEveryPage();
      DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::Read, save);
    });
  } catch (const std::exception& failure) {
    stopped.failure = failure.what();
    throw SaveNotWritten(Tell(stopped));
  }
  if (!isOpened) {
    KeepWrittenBackChanged(change, std::move(met), *writtenAs, writtenBytes);
    return false;
  }
  if (_keptMeanwhile) {
    met.insert(met.begin(), _keptMeanwhile->met.begin(), _keptMeanwhile->met.end());
    _keptMeanwhile.reset();
  }
  RememberAsWritten(*writtenAs, writtenBytes);

  const SaveWrittenBack told{.save = save,
                             .hadBytes = hadBytes,
                             .met = std::move(met),
                             .logsKept = std::move(logsKept),
                             .holder = _settings.startedAgain};
  AddNotice(told.Words(), told.Words(ToldWhen::AtTheNextStart));
  return true;
}

// The database still holds everything, open on the file that it let go. What the moves met is kept already; the file
// written back is kept now too, as what the look after its move finds it to be, with a rename that replaces nothing.
// A file found empty may be one that `cp` writes over, which it empties first, and is looked at until it fills, as the
// closing look does.
void OpenSave::KeepWrittenBackChanged(SaveChange change, std::vector<MetInItsPlace> met, const FileIdentity& written,
                                      const std::string& bytes) {
  if (!_keptMeanwhile) _keptMeanwhile = KeptMeanwhile{.change = change};
  std::ranges::move(met, std::back_inserter(_keptMeanwhile->met));

  const std::filesystem::path save = _file.Save();
  const std::string header = bytes.substr(0, kHeaderBytes);
  std::optional<FileIdentity> now;
  const auto find = [&] {
    now = FileIdentity::Of(save);
    return FindSaveChange(written, header, bytes, now, BytesAt(save));
  };
  SaveChange found = find();
  const auto latest = std::chrono::steady_clock::now() + kEmptyBeforeCut;
  while (found == SaveChange::CutShort && now->size == 0 && std::chrono::steady_clock::now() < latest) {
    std::this_thread::sleep_for(kEmptyLookGap);
    found = find();
  }
  // Its bytes were not the ones written when it was opened, even where its size and times hide that now.
  if (found == SaveChange::None) found = SaveChange::ChangedInside;
  try {
    if (std::optional<MetInItsPlace> kept = _file.KeepWhatIsInPlace(written, found)) {
      kept->isWrittenBack = true;
      _keptMeanwhile->met.push_back(std::move(*kept));
    }
  } catch (const std::exception&) {
    // It stays where it is, and the next write-back keeps it as another file met there.
  }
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
// before the save is opened where it went is followed at the next look, to where it is then. Another program that
// writes into the file where it went just then stops the log's pages from going in over what it wrote: the file is
// followed there as it is, not opened again, and the next look keeps what that program wrote and writes the save back.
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
  DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::WritingLogInToFollow, moved.Save());
  bool isWrittenIn = false;
  FollowWritesIn([this, &isWrittenIn] { isWrittenIn = _database->WriteWholeLogIn(FileAsLeft()); });
  if (isWrittenIn) {
    DiskOf(_settings).AtWriteBack(Disk::WriteBackMoment::OpeningAgain, moved.Save());
    if (!_database->OpenAgain(moved.Save())) return true;
  } else {
    _database->FollowName(moved.Save());
  }
  _file = moved;
  _folder.FollowTo(*folder);
  if (isWrittenIn) {
    Remember();
    HoldEveryPageAgain();
  }
  NoteFolderMoved(told);
  AddNotice(told.Words(), told.Words(ToldWhen::AtTheNextStart));
  return true;
}

}  // namespace backend
