// What the player is told of their save, in one place for every program that meets it: the game's box, a start without
// a window and fernhollow-backend say the same words. A start that found the save damaged or missing beside its copies
// asks what takes its place; a start whose copy of the save read back damaged plays nothing; a save that another
// program removed, replaced or cut short while it was open is told as written back, or as why it cannot be yet. What
// stands in the way of a start, and a write that the disk refused, are the folder's words (SaveFolder.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace backend {

// The program to start again, and that holds the save, when the game runs its own backend.
inline constexpr const char* kTheGame = "the game";

// When what was done to the save in play is read: at once, while the game still plays, or at the next start, from the
// note left beside the save by a game that closed before it could tell it. The words say what is true then.
enum class ToldWhen { InPlay, AtTheNextStart };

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

// What another program wrote over the save or put in its place while the game played, kept under a name of its own,
// as a start finds it where the save is missing.
struct KeptReplacement {
  std::filesystem::path file;
  std::string problem;  // Completes "It ...", such as "holds no save of this game"; empty when it can be played from.
};

// The copy that a start makes of a sound save, read back damaged as soon as it was written, as a failing disk leaves
// it: the copy is gone again, nothing is played, and the save is as it was.
struct CopyReadBackDamaged {
  std::filesystem::path folder;  // The save's, where the copy was written.

  std::string Words() const;
};

// The copy that the player chose to play from, gone or spoilt while the box that offered it waited, as another program
// or their own hand may leave it: nothing is put in the save's place, and no other copy is put there without their
// word.
struct ChosenCopyUnusable {
  std::filesystem::path copy;
  std::string problem;  // Completes "It ...", such as "is gone".

  std::string Words() const;
};

// What the player may put in the place of a save that cannot be opened as it is.
enum class Replacement { Copy, NewGame };

// The words on the button that chooses it.
const char* Label(Replacement replacement);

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

  // The box that asks: its title, and its text, the paragraphs a blank line apart and then the question.
  std::string BoxTitle() const;
  std::string BoxText() const;
  // What a program without a box tells, on one line: what() and then ByHand().
  std::string WithoutABox() const;

 protected:
  struct Telling {
    std::filesystem::path save;
    std::string headline;
    std::vector<std::string> paragraphs;
    std::string question;
    std::vector<Replacement> choices;
    std::optional<LeftLog> leftLog = {};
    // How to choose by hand, where the copies and the folder do not say it.
    std::string byHand = {};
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
  std::string _byHand;
};

// A save that the start found damaged, and has set aside.
class DamagedSave : public SaveToReplace {
 public:
  // `keptBeside` are the log and the journal set aside with it, where it had them.
  DamagedSave(std::string problem, std::filesystem::path keptAs, std::optional<SoundCopy> copy,
              std::vector<UnusableCopy> passedOver = {}, std::vector<std::filesystem::path> keptBeside = {});

  // Completes "The save ...", such as "is damaged".
  const std::string& Problem() const { return _problem; }
  const std::filesystem::path& KeptAs() const { return _keptAs; }

 private:
  std::string _problem;
  std::filesystem::path _keptAs;
};

// A file that another program wrote over the save while the game played, as `cp` writes a copy over it, found by the
// next start beside the log of the game's own last changes: the game was closed, or killed, before it could see the
// file. The log was written for the file that was there before, and the two read together would be a mix of two
// saves, so the file is kept under a name of its own, and the log, `log`, is left as a log without its save.
struct WrittenOverUnseen {
  std::filesystem::path log;
};

// No save in a folder that holds copies of one, or a save set aside: removed by hand or by another program, or set
// aside by an earlier start whose player did not choose what takes its place; or a file written over the save that its
// log beside it does not belong to, which this start has just kept under a name of its own.
class MissingSave : public SaveToReplace {
 public:
  // `setAside` is the newest save set aside there, and `replaced` the newest file that another program put in the
  // save's place, when there is one: for `writtenOver`, the file that it kept.
  MissingSave(std::filesystem::path save, std::optional<std::filesystem::path> setAside, std::optional<SoundCopy> copy,
              std::vector<UnusableCopy> passedOver, std::optional<LeftLog> leftLog = std::nullopt,
              std::optional<KeptReplacement> replaced = std::nullopt,
              std::optional<WrittenOverUnseen> writtenOver = std::nullopt);
};

// A folder that held the save, the save's own or one above it such as the game's data folder, moved or renamed as a
// whole while the backend held the save open.
struct SaveFolderMoved {
  std::filesystem::path from;
  std::filesystem::path to;

  // Where it is now, and that the game goes on saving there; at the next start, that it went on saving there.
  std::string Words(ToldWhen when = ToldWhen::InPlay) const;
};

// A start at the name that a folder of the save had before it was moved in play: the farm is where it went, and a new
// game starts here only when the player asks for one.
class MovedSave : public SaveToReplace {
 public:
  // `moves` are the moves that took it from there, oldest first, each from where the one before left it; `note` is the
  // note of the first, beside the old name; `movedSave` is where the save went with the last.
  MovedSave(std::filesystem::path save, std::vector<SaveFolderMoved> moves, std::filesystem::path note,
            std::filesystem::path movedSave, bool isMovedSaveThere);
};

// What another program, or the player's own hand, did to the save's file while the backend held it open.
enum class SaveChange {
  None,
  Removed,         // Nothing has the save's name now.
  Replaced,        // Another file, or a folder, has it.
  CutShort,        // The same file has fewer bytes than it had.
  WrittenInPlace,  // The same file holds bytes that the backend did not write, as `cp` over it leaves it.
  ChangedInside,   // The same file, its header as the backend left it, has bytes changed past it, as `dd` leaves it.
};

// What a save written back met in its place, as the move that took it away found it, and where it is kept.
struct MetInItsPlace {
  enum class What {
    CutFile,        // The file that the backend had open, cut short.
    WrittenOver,    // The file that the backend had open, written over in place by another program.
    ChangedInside,  // The file that the backend had open, with bytes changed inside it by another program.
    File,
    EmptyFile,
    Folder,
  };
  What what = What::File;
  std::filesystem::path keptAs;
  std::uintmax_t bytes = 0;
  // Of a file, or a file written over the save: it does not begin as a save does, so there is nothing to play from.
  bool isNoSave = false;
  // The file that the backend wrote back in the save's place, which another program changed before it was opened.
  bool isWrittenBack = false;
  // The log beside a file cut short, set aside with it.
  std::vector<std::filesystem::path> logsKept;
};

// What became of the save, for a box: `met` is what stood in its place, each kept, in the order it was met. Nothing
// when it had been removed.
struct SaveWrittenBack {
  std::filesystem::path save;
  std::uintmax_t hadBytes = 0;
  std::vector<MetInItsPlace> met;
  // The logs that the file which was open left under the save's name, each set aside on its own: what they hold is in
  // the save written back.
  std::vector<std::filesystem::path> logsKept;
  // The program that held the save meanwhile and wrote it back (Settings::startedAgain).
  std::string holder = kTheGame;

  std::string Words(ToldWhen when = ToldWhen::InPlay) const;
};

// Why a save could not be written back, for a box: the words say first what became of it, then what stopped it, then
// what the player can do. What is looked at on the disk for them is looked at by the write-back, which has the disk.
struct SaveNotWrittenBack {
  std::filesystem::path save;
  SaveChange change = SaveChange::Removed;
  std::uintmax_t bytesToWrite = 0;
  // The folder that held the save is gone too.
  bool isFolderGone = false;
  // What the backend holds of a save cut short reads back damaged, so it can never be written whole.
  bool readsBackDamaged = false;
  // Of a save written over in place, when what the backend wrote back had to be read in part from the file written
  // there: where each of the two is kept.
  std::optional<std::filesystem::path> writtenThereKeptAs;
  std::optional<std::filesystem::path> heldKeptAs;
  // Why the two could not be told apart: a page that the game wrote into the file just as that program wrote it, so
  // that the file kept may hold it, not what the game held read in part from that file.
  bool isPageOverAnother = false;
  // What another program wrote or put in the save's place, kept under a name of its own while the save waits to be
  // written back.
  std::optional<MetInItsPlace> keptMeanwhile;
  // The program that took the save's folder once it was made again, such as "fernhollow-backend (process 4711)".
  std::optional<std::string> folderTakenBy;
  // Bytes that may still be written to the disk that holds the folder.
  std::uintmax_t room = UINTMAX_MAX;
  // The disk's refusal of the file written back, or another program's lock on it, as a write refused in play tells it.
  std::string refused;
  std::string failure;  // The system's own words, for a cause that none of the others is.
  // The program to start again when nothing more can be saved until then (Settings::startedAgain).
  std::string startedAgain = kTheGame;

  std::string Words() const;
};

// What kept a save written back in play out of its place this time, as another program did it: everything that it met
// there is kept, and the game tries again at its next look.
// For a start: another program wrote into the save each time after it was checked and before it was opened, `times`
// times.
std::string WrittenIntoAsChecked(const std::filesystem::path& save, int times);

struct WriteBackKeptOut {
  enum class Why {
    PutInItsPlaceEachTime,  // A file put in the save's place each time the game moved one away, `times` times.
    WrittenFileRemoved,     // The file written to take the save's place, `written`, removed before it was moved.
    ChangedEachTime,        // The file written back changed each time before it could be opened, `times` times.
  };
  Why why = Why::PutInItsPlaceEachTime;
  std::filesystem::path save;
  std::filesystem::path written;
  int times = 0;

  // Completes "It cannot be written again: ", and ends without a full stop.
  std::string Words() const;
};

// Why every change to the save is refused from now on, in the words that a refused change is answered with; empty
// words once changes are kept again.
struct SaveRefusal {
  std::string words;
  // Nothing more can be kept until the program starts again, whatever is done meanwhile.
  bool isUntilRestart = false;
  // How often changes could be kept again since the program started, after a disk that refused one took writes again
  // or the words above ended: a change refused since the last of them can be sent again at the next.
  int keptAgain = 0;

  bool operator==(const SaveRefusal&) const = default;
};

// A game's data folder, given to fernhollow-backend, which serves the game's save in the folder's backend/.
struct GamesDataFolder {
  std::filesystem::path folder;
  // Files of another save that the folder holds beside its backend/, which would leave it unclear which is meant.
  std::vector<std::filesystem::path> saveBeside = {};

  std::filesystem::path GamesSave() const;
  // That its farm is served, once it has been opened.
  std::string Served() const;
  // Why the folder is refused, while it holds a save beside the game's.
  std::string Refused() const;
};

// A folder that holds no save of its own, given as the folder for one, that holds a game's data folder with a farm in
// it, as the folder above the game's own does: a new save there would stand beside that farm and seem to have lost
// it, so nothing is made there.
struct FarmWithin {
  std::filesystem::path given;
  // Each game's data folder in it that holds a farm, sorted.
  std::vector<std::filesystem::path> dataFolders;

  std::string Words() const;
};

// The log that holds the save's latest changes, or its index, deleted while the backend had it open: everything in the
// log has been written into the save, and both made again.
struct SaveLogDeleted {
  std::filesystem::path save;
  std::filesystem::path log;

  std::string Words(ToldWhen when = ToldWhen::InPlay) const;
};

}  // namespace backend
