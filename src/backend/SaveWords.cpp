/*
 * Turns what happened to a save into the sentences that a player reads: in a box, in an
 * exception's one-line text or in a notice. Helpers make clauses that fit into one another, so
 * many begin with a space, a small letter or a verb, and end without a full stop where the caller
 * adds more. The exceptions built on SaveToReplace gather paragraphs, a question and the choices
 * once, when they are made; BoxText, ByHand and WithoutABox put these together as asked. The other
 * types word their own fields when Words or its like is called. Nothing here touches the disk.
 */
#include "backend/SaveWords.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "backend/SaveNames.h"
#include "engine/base/DateTime.h"
#include "engine/base/Text.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

// The date and the hour, which a box keeps on one line.
std::string When(std::int64_t seconds) {
  // Local time with a no-break space on both sides of "at" and no plain space at all, as in
  // "2031-04-09, at 18:30", so that a box finds no plain space to wrap at. OnOneLine turns these
  // back into plain spaces for the text of the exception.
  const engine::DateTime when = engine::DateTime::Local(seconds);
  return fmt::format("{0},{1}at{1}{2}", when.ToString("yyyy-MM-dd"), engine::kNoBreakSpace, when.ToString("HH:mm"));
}

// The leading space is part of the words, so the sentence around it puts the file and this side by
// side with none between them. A time of 0 counts as unknown and leaves nothing, not even a double
// space.
std::string MadeOn(const UnusableCopy& unusable) {
  return unusable.madeAt ? " from " + When(unusable.madeAt) : "";
}

// Unlike MadeOn this takes the time as known: a madeAt of 0 would be told as a date. `ofWhat`
// completes "A sound copy ...", as "of it" does for a damaged save and "of the last save" for a
// missing one.
std::string SoundCopyMade(const SoundCopy& copy, const char* ofWhat) {
  return fmt::format("A sound copy {} was made when the game started on {}: {}.", ofWhat, When(copy.madeAt),
                     copy.file.string());
}

// The copies passed over, each in its own words, then the sound copy on offer, or that there is none.
void DescribeCopies(std::vector<std::string>& paragraphs, const std::optional<SoundCopy>& copy,
                    const std::vector<UnusableCopy>& passedOver, const char* passedOverWords, const char* copyOf,
                    const char* noCopy) {
  // `passedOverWords` must take the file, the date and the problem in this order, with the first
  // two touching. It is known only at run time, so the compiler cannot check it: a template that
  // asks for a fourth value throws when a copy is passed over, and not before.
  for (const UnusableCopy& unusable : passedOver) {
    paragraphs.push_back(
        fmt::format(fmt::runtime(passedOverWords), unusable.file.string(), MadeOn(unusable), unusable.problem));
  }
  // The words that SoundCopyMade gives come last, since the question that follows in the box
  // speaks of "that copy".
  if (copy) {
    paragraphs.push_back(SoundCopyMade(*copy, copyOf));
  } else {
    // `noCopy` would be wrong once unusable copies have been listed above, as it says that there
    // is none at all. With one or more passed over, the words say that no sound one is left.
    paragraphs.push_back(passedOver.empty() ? noCopy : "There is no sound copy left.");
  }
}

// The log beside a damaged save holds its last changes, and is kept with it: the player who moves the one moves both.
std::vector<std::string> DescribeDamage(const std::string& problem, const fs::path& keptAs,
                                        const std::optional<SoundCopy>& copy,
                                        const std::vector<UnusableCopy>& passedOver,
                                        const std::vector<fs::path>& keptBeside) {
  // `problem` is a verb phrase with neither a subject nor a full stop, as "is cut short" would be:
  // it completes "The save ..." here. The sentence stays open, without its full stop, for the
  // files that the loop adds.
  std::string setAside = fmt::format("The save {}. It has been set aside, unchanged, as {}", problem, keptAs.string());
  for (const fs::path& beside : keptBeside) {
    // Told by the end of the name alone, so the log must keep its "-wal" at the very end when it
    // is set aside. A file kept as "x-wal" is called the log; one with any other ending is called
    // the journal.
    const bool isLog = beside.string().ends_with(kWriteAheadLog);
    setAside += fmt::format(", with the {} beside it, as {}",
                            isLog ? "log of its last changes" : "journal of its last change", beside.string());
  }
  // The full stop closes the sentence after the last file kept beside the save, or right after the
  // save's own name when there is none.
  std::vector<std::string> paragraphs = {setAside + "."};
  DescribeCopies(paragraphs, copy, passedOver, "Its copy {}{} cannot be used either: it {}. It is kept as it is.",
                 "of it", "There is no sound copy of it.");
  return paragraphs;
}

// Must agree with the one choice that DamagedSave offers: the copy when there is one, else a new
// game. Without a copy the count of those passed over picks the words: none speaks of the damaged
// file alone, 1 of "its copy", 2 or more of "its copies".
std::string QuestionAboutDamage(const std::optional<SoundCopy>& copy, const std::vector<UnusableCopy>& passedOver) {
  if (copy) return "Play on from that copy? What was played after it is only in the damaged file, which is kept.";
  if (passedOver.empty()) return "Start a new game? The damaged file is kept.";
  if (passedOver.size() == 1) return "Start a new game? The damaged save and its copy are both kept.";
  return "Start a new game? The damaged save and its copies are all kept.";
}

// Used when the save is simply not there. When it was written over, DescribeMissing has named the
// log already and says just where it will be kept. Both speak of setting it aside as something
// still to come, when a copy or a new game takes the save's place.
std::string DescribeLeftLog(const LeftLog& left) {
  return fmt::format(
      "The log of its last changes, {}, is there without it. It cannot be played on alone, and is kept: it is set "
      "aside as {} when a copy or a new game takes the save's place.",
      left.file.string(), left.keptAs.string());
}

// Playing from it by hand takes the left log out of the way first, which would otherwise be read into it.
std::string DescribeReplacement(const KeptReplacement& replaced, const fs::path& save,
                                const std::optional<LeftLog>& leftLog) {
  // The words are in two parts: where the file is kept, which holds in every case, and then either
  // why it cannot be used or how to play from it.
  const std::string kept = fmt::format(
      "The file that another program wrote over the save, or put in its place, while the game was playing is kept as "
      "it was, as {}.",
      replaced.file.string());
  // A file with a problem gets no advice on playing from it. `problem` is a verb phrase here too,
  // completing "It ...".
  if (!replaced.problem.empty()) return fmt::format("{} It {}.", kept, replaced.problem);
  // The step ends in "then " so that it slips in between "quit, " and "put it in the place of".
  // Without a left log it is empty and the sentence reads on unbroken.
  const std::string log = leftLog ? fmt::format("move {} out of the folder, then ", leftLog->file.string()) : "";
  return fmt::format("{} To play from it instead, quit, {}put it in the place of {}.", kept, log,
                     save.filename().string());
}

// Told at every start that finds no save where something of one is kept, whatever became of it: a damaged save is
// asked about only by the start that found it, and a copy is never offered as a copy of a save that it did not come
// from.
std::vector<std::string> DescribeMissing(const fs::path& save, const std::optional<fs::path>& setAside,
                                         const std::optional<SoundCopy>& copy,
                                         const std::vector<UnusableCopy>& passedOver,
                                         const std::optional<LeftLog>& leftLog,
                                         const std::optional<KeptReplacement>& replaced,
                                         const std::optional<WrittenOverUnseen>& writtenOver) {
  // The order carries the sense: what happened first, then the file that replaced the save, the
  // log, an earlier damaged save, and last the copies, which the question of MissingSave refers
  // back to.
  std::vector<std::string> paragraphs;
  // One of these two openings is always told. The first names the log already, which is why the
  // log's own paragraph further down is shorter in that case.
  if (writtenOver) {
    paragraphs.push_back(fmt::format(
        "Another program wrote another file over the save, {}, while the game was playing, and the game stopped "
        "before it could see that. The log of the game's last changes, {}, was written for the save that was there "
        "before, so the two are not played together, which would mix two saves.",
        save.string(), writtenOver->log.string()));
  } else {
    paragraphs.push_back(fmt::format("There is no save in the folder {}: {} is not there.", save.parent_path().string(),
                                     save.filename().string()));
  }
  if (replaced) paragraphs.push_back(DescribeReplacement(*replaced, save, leftLog));
  // DescribeLeftLog would be wrong here: it says that the log is there without its save, while
  // this case has a file under the save's name.
  if (writtenOver && leftLog) {
    paragraphs.push_back(
        fmt::format("The log is kept too: it is set aside as {} when a copy or a new game takes the save's place.",
                    leftLog->keptAs.string()));
  } else if (leftLog) {
    paragraphs.push_back(DescribeLeftLog(*leftLog));
  }
  if (setAside) {
    paragraphs.push_back(
        fmt::format("A save that an earlier start found damaged is kept, unchanged, as {}.", setAside->string()));
  }
  DescribeCopies(paragraphs, copy, passedOver, "The copy {}{} cannot be used: it {}. It is kept as it is.",
                 "of the last save", "There is no sound copy of a save.");
  return paragraphs;
}

// For the text of the exception, which is to be a single line. The first paragraph gets no space
// before it, and no paragraphs at all give an empty line. The paragraphs themselves stay as they
// are, with the no-break spaces that a box needs.
std::string OnOneLine(const std::vector<std::string>& paragraphs) {
  std::string line;
  for (const std::string& paragraph : paragraphs) line += (line.empty() ? "" : " ") + paragraph;
  return engine::Replace(line, engine::kNoBreakSpace, " ");
}

// What holds everything that was saved while the save cannot be written, `holder` (Settings::startedAgain): the game,
// which runs its own backend, or the backend's program, which holds the save for a game that plays with it.
std::string HoldsEverything(const std::string& holder) {
  // kTheGame is compared as a whole, and any other holder is put into the sentence as its subject,
  // so it must read well at the start of one. Another program must be kept running on its own,
  // which the player may not know, hence the added words.
  if (holder == kTheGame) return "The game holds everything that was saved.";
  return fmt::format("{} holds everything that was saved: keep it running.", holder);
}

// Such as "close the game": what lets the save go.
std::string Closing(const std::string& holder) {
  // Closing the game alone is not enough when another program holds the save, so both steps are
  // named. The words begin with a small letter, as they stand inside a sentence after a comma.
  return holder == kTheGame ? "close the game" : fmt::format("close the game and stop {}", holder);
}

// Completes "quitting ... loses", or its like: what ends the program that holds what was played.
std::string EndingIt(const std::string& holder) {
  // The two differ in what is lost as well: what was played since the game started, or since the
  // other program did, which may have run for longer.
  if (holder == kTheGame) return "quitting before then loses what was played since the game started";
  return fmt::format("stopping {} before then loses what was played since it started", holder);
}

// Completes "Another program ... while the game was playing".
std::string WhatWasDone(const fs::path& save, SaveChange change) {
  // The trailing comma closes the aside that names the file, because the caller goes on with
  // "while the game was playing". CutShort needs none, as "short" follows the name. A value
  // without a case of its own reads as a removal.
  switch (change) {
    case SaveChange::Replaced: return fmt::format("put another file in the place of the save, {},", save.string());
    case SaveChange::CutShort: return fmt::format("cut the save, {}, short", save.string());
    case SaveChange::WrittenInPlace: return fmt::format("wrote another file over the save, {},", save.string());
    case SaveChange::ChangedInside: return fmt::format("changed bytes inside the save, {},", save.string());
    default: return fmt::format("removed the save, {},", save.string());
  }
}

// Where what another program wrote or put in the save's place is kept while the save waits to be written back, and
// what that means for quitting meanwhile, as no file under the save's name holds the farm any more. In the place of
// the words that say the game holds everything.
std::string KeptMeanwhile(const MetInItsPlace& met, const fs::path& save, const std::string& holder) {
  // A file cut short gets no words of its own here and is told with the default, as a file put
  // there is. The words are a subject alone, which the line after the switch completes with "is
  // kept as it was".
  std::string words;
  switch (met.what) {
    case MetInItsPlace::What::WrittenOver: words = "What it wrote there"; break;
    case MetInItsPlace::What::ChangedInside: words = "The file as it left it"; break;
    case MetInItsPlace::What::Folder: words = "The folder that it put there"; break;
    case MetInItsPlace::What::EmptyFile: words = "The empty file that it put there"; break;
    default: words = "The file that it put there"; break;
  }
  words += fmt::format(" is kept as it was, as {}.", met.keptAs.string());
  // The kinds that may hold a game to play from. Folders, empty files and cut files are left out,
  // so no advice to play from them is given.
  const bool isFile = met.what == MetInItsPlace::What::File || met.what == MetInItsPlace::What::WrittenOver ||
                      met.what == MetInItsPlace::What::ChangedInside;
  if (isFile && !met.isNoSave) {
    words += fmt::format(" To play from that file instead, {}, then put it in the place of {}.", Closing(holder),
                         save.filename().string());
  }
  // Ends with the warning about quitting, since until the save is written again the one place that
  // holds what was played is the running program.
  return fmt::format("{} {} Until the save is written again nothing else does: {}.", words, HoldsEverything(holder),
                     EndingIt(holder));
}

// What stopped a save from being written back, and what the player can do, completing "It cannot be written again: ".
std::string WhatStopsIt(const SaveNotWrittenBack& stop) {
  // The first case that fits wins, so the order matters. Those that need a step of their own from
  // the player come before the general ones, and those at the end share the words in `goesOn`.
  // Each result begins with a small letter, unless `failure` brings its own, as it follows a colon
  // in SaveNotWrittenBack::Words.
  const fs::path folder = stop.save.parent_path();
  // First because it ends the matter: two files are kept and neither can be saved into, so words
  // about waiting for the save to be written again would mislead. `isPageOverAnother` picks both
  // the reason and whether the other file is kept as it "stands" or as it "was".
  if (stop.heldKeptAs) {
    return fmt::format(
        "{}, so the two cannot be told apart. Both are kept: that file as it {}, as {}, and what the game held, as "
        "{}. Nothing more can be saved into either. Quit, put the one to play on from in the place of {}, and start "
        "{} again.",
        stop.isPageOverAnother
            ? "the game was writing a page of it into the file just as that other program wrote it, and the file "
              "that it wrote may hold that page of the game's among its own bytes"
            : "some of what the game holds of it had to be read again from the file written there",
        stop.isPageOverAnother ? "stands" : "was", stop.writtenThereKeptAs.value_or(fs::path()).string(),
        stop.heldKeptAs->string(), stop.save.filename().string(), stop.startedAgain);
  }
  const std::string holdsEverything = HoldsEverything(stop.startedAgain);
  // The folder is named twice, once as the loss and once inside the command that makes it again.
  // The advice on a folder moved to another disk puts closing the game last, after the save is
  // written here, since what is played meanwhile is nowhere else.
  if (stop.isFolderGone) {
    return fmt::format(
        "the folder that held it, {0}, is gone too. {1} Make that folder again (for example: mkdir -p {0}), and "
        "{2} writes the save into it. If the folder was moved to another disk, the copy there lacks what is "
        "played from now on: once the save is written here, {3}, then put this folder in its place.",
        folder.string(), holdsEverything, stop.startedAgain, Closing(stop.startedAgain));
  }
  if (stop.folderTakenBy) {
    return fmt::format(
        "another program, {}, took the folder that held it, {}, once that folder was made again. {} Close that "
        "program, and {} writes the save into the folder.",
        *stop.folderTakenBy, folder.string(), holdsEverything, stop.startedAgain);
  }
  // Does not say that the game holds everything: what it holds is itself damaged here, so the
  // player is sent to the copies and told to quit.
  if (stop.readsBackDamaged) {
    return fmt::format(
        "what the game holds of it reads back damaged, so nothing more can be saved into it. The cut file is kept as "
        "it was. Quit, and start {} again: it offers to play on from the newest sound copy of the save.",
        stop.startedAgain);
  }
  // When the other program's file is kept, KeptMeanwhile takes the place of the plain sentence. It
  // contains that sentence itself, so adding both would say it twice.
  const std::string goesOn =
      stop.keptMeanwhile ? KeptMeanwhile(*stop.keptMeanwhile, stop.save, stop.startedAgain) : holdsEverything;
  // Just enough room is enough: with 8192 bytes to write, 8191 free gives these words and 8192
  // goes on to the cases below. Tested before `refused` and `failure`, so a full disk is told with
  // its remedy.
  if (stop.room < stop.bytesToWrite) {
    return fmt::format("there is no room for it on the disk that holds {}. {} Free some space on that disk.",
                       folder.string(), goesOn);
  }
  // Being non-empty is also what makes the access to the first letter below valid. `refused` is a
  // whole sentence that brings its own full stop, so only a space follows it, while `failure` at
  // the end is given one.
  if (!stop.refused.empty()) {
    // It follows the colon, and begins with "The", "There", "It" or "Another".
    std::string refused = stop.refused;
    // The cast to unsigned char is needed because std::tolower is undefined for a negative value,
    // which a plain char may hold. "There is ..." becomes "there is ...".
    refused[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(refused[0])));
    return fmt::format("{} {}", refused, goesOn);
  }
  return fmt::format("{}. {}", stop.failure, goesOn);
}

// Such as "another file", for what stood in the save's place and was not the file that the backend had open.
std::string Another(MetInItsPlace::What what) {
  // With a capital, since both callers begin a sentence with it. Every kind but a folder and an
  // empty file reads as "Another file".
  switch (what) {
    case MetInItsPlace::What::Folder: return "A folder";
    case MetInItsPlace::What::EmptyFile: return "An empty file";
    default: return "Another file";
  }
}

// What another program did to the save written back, before the game could open it, and where that file is kept.
std::string ToldOfWrittenBack(const MetInItsPlace& met) {
  // The tail that every case below shares. Each case puts its own beginning before it, with a
  // leading space, so that SaveWrittenBack::Words can append the result to the sentence before
  // without adding one.
  const std::string kept =
      fmt::format("before the game could open it, and that file is kept as it was, as {}.", met.keptAs.string());
  switch (met.what) {
    case MetInItsPlace::What::CutFile:
      return fmt::format(" The save written again was then cut short too, to {} bytes, {}", met.bytes, kept);
    case MetInItsPlace::What::ChangedInside:
      return " Bytes inside the save written again were then changed too, " + kept;
    case MetInItsPlace::What::WrittenOver: return " Another file was then written over the save written again, " + kept;
    default: return fmt::format(" {} then took the place of the save written again, {}", Another(met.what), kept);
  }
}

// The log that was set aside with a file, named after it.
std::string ToldOfLogsBeside(const MetInItsPlace& met) {
  // Gives one sentence for each log, and nothing when none was kept, so callers append it without
  // asking first.
  std::string words;
  for (const fs::path& log : met.logsKept) {
    words += fmt::format(" The log of its last changes is kept beside it, as {}.", log.string());
  }
  return words;
}

// Completes "Another program removed the save, ..., ": when, as the player reads it.
const char* During(ToldWhen when) {
  return when == ToldWhen::InPlay ? "while the game was playing" : "when the game was last played";
}

// The first thing that a save written back met in its place, and where it is kept.
std::string Told(const MetInItsPlace& met, const fs::path& save, std::uintmax_t hadBytes, ToldWhen when) {
  // `hadBytes` is the size before the cut and `met.bytes` the size after it; no other kind uses
  // either. With 40960 and 8192 it reads "it had 40960 bytes and has 8192".
  switch (met.what) {
    case MetInItsPlace::What::CutFile:
      return fmt::format(
          "Another program cut the save, {}, short {}: it had {} bytes and has {}. The cut file is kept as it was, "
          "as {}.",
          save.string(), During(when), hadBytes, met.bytes, met.keptAs.string());
    case MetInItsPlace::What::WrittenOver:
      return fmt::format(
          "Another program wrote {} over the save, {}, {}. What it wrote there is kept as it was, as {}.",
          met.isNoSave ? "a file that is no save" : "another file", save.string(), During(when), met.keptAs.string());
    case MetInItsPlace::What::ChangedInside:
      return fmt::format(
          "Another program changed bytes inside the save, {}, {}. The file as it left it is kept as it was, as {}.",
          save.string(), During(when), met.keptAs.string());
    case MetInItsPlace::What::Folder:
      return fmt::format(
          "Another program put a folder in the place of the save, {}, {}. That folder is kept as it was, as {}.",
          save.string(), During(when), met.keptAs.string());
    case MetInItsPlace::What::EmptyFile:
      // The program that made it may still be writing it, and goes on writing into the file kept.
      return fmt::format(
          "Another program put an empty file in the place of the save, {}, {}. That file is kept, as {}.",
          save.string(), During(when), met.keptAs.string());
    // Leaves the switch for the sentence below it. With no default label, a compiler that checks
    // switches over enums can point out a kind that is added later and not worded here.
    case MetInItsPlace::What::File: break;
  }
  return fmt::format("Another program put {} in the place of the save, {}, {}. That file is kept as it was, as {}.",
                     met.isNoSave ? "a file that is no save" : "another file", save.string(), During(when),
                     met.keptAs.string());
}

}  // namespace

// Names the folder twice, as the place of the failed copy and as what to rescue. The save is said
// to be unchanged because the player might otherwise take the warning for a loss.
std::string CopyReadBackDamaged::Words() const {
  return fmt::format(
      "The copy of the save that each start makes read back damaged as soon as it was written into {0}, so the disk "
      "that holds that folder may be failing. The copy has been removed, and the save itself is unchanged. Check that "
      "disk, and copy the folder {0} to another disk while it can still be read.",
      folder.string());
}

// `problem` follows "and" and ends before "now", so it must be a verb phrase, as "is cut short"
// would be. The choice is not carried out, and the next start asks afresh.
std::string ChosenCopyUnusable::Words() const {
  return fmt::format(
      "The copy {} that you chose to play from was sound when it was offered, and {} now, so nothing has been put in "
      "the place of the save. Start the game again: it asks again, with what the folder holds then.",
      copy.string(), problem);
}

// Any value but Copy gets the words for a new game, so a third kind of replacement would need its
// own case here.
const char* Label(Replacement replacement) {
  return replacement == Replacement::Copy ? "Play from the copy" : "Start a new game";
}

// The base is initialized before the members, so OnOneLine reads the paragraphs before they are
// moved into `_paragraphs`. The text of what() therefore holds the paragraphs without the
// question, and with plain spaces.
SaveToReplace::SaveToReplace(Telling telling, std::optional<SoundCopy> copy, std::vector<UnusableCopy> passedOver)
    : std::runtime_error(OnOneLine(telling.paragraphs)),
      _save(std::move(telling.save)),
      _headline(std::move(telling.headline)),
      _copy(std::move(copy)),
      _passedOver(std::move(passedOver)),
      _paragraphs(std::move(telling.paragraphs)),
      _question(std::move(telling.question)),
      _choices(std::move(telling.choices)),
      _leftLog(std::move(telling.leftLog)),
      _byHand(std::move(telling.byHand)) {}

std::string SaveToReplace::ByHand() const {
  // Words given by the maker win over those built below. MovedSave gives its own, since there the
  // remedy is to move folders back or to remove a note, not to handle copies.
  if (!_byHand.empty()) return _byHand;
  // A log left there would make the next start ask again.
  const std::string log = _leftLog ? _leftLog->file.string() + ", " : "";
  // Shared by both returns. With a left log it reads "move <log>, the copies and the damaged saves
  // out of <folder> to start a new game"; without one, `log` is empty and the list begins with the
  // copies.
  const std::string afresh = fmt::format("move {}the copies and the damaged saves out of {} to start a new game", log,
                                         _save.parent_path().string());
  if (!_copy) return "Without a box to choose in: " + afresh + ", then start again.";

  std::string choices = fmt::format("copy {} to {} to play on from it", _copy->file.string(), _save.string());
  // The log has to go before the copy is put under the save's name: the words keep that order, as
  // a log beside the new file would be read into it.
  if (_leftLog) choices = fmt::format("move {} out of the folder, {}", _leftLog->file.string(), choices);
  // The way to a new game is told only when it is among the choices. A damaged save with a sound
  // copy offers the copy alone, so these words say nothing of a new game there either.
  if (std::ranges::find(_choices, Replacement::NewGame) != _choices.end()) choices += ", or " + afresh;
  return "Without a box to choose in: " + choices + ", then start again.";
}

// The save's path is worked out from `keptAs`, so the damaged file must have been set aside in the
// save's own folder. `copy` and `passedOver` reach the base as copies, not moved, because the
// telling reads them too and the order in which arguments are evaluated is not fixed. `problem`
// and `keptAs` are moved only once the base is made.
DamagedSave::DamagedSave(std::string problem, std::filesystem::path keptAs, std::optional<SoundCopy> copy,
                         std::vector<UnusableCopy> passedOver, std::vector<std::filesystem::path> keptBeside)
    : SaveToReplace({.save = keptAs.parent_path() / kSaveName,
                     .headline = "The save is damaged",
                     .paragraphs = DescribeDamage(problem, keptAs, copy, passedOver, keptBeside),
                     .question = QuestionAboutDamage(copy, passedOver),
                     .choices = {copy ? Replacement::Copy : Replacement::NewGame}},
                    copy, passedOver),
      _problem(std::move(problem)),
      _keptAs(std::move(keptAs)) {}

// Offers the choice that DamagedSave does not: with a copy, either that or a new game; without
// one, a new game alone. `leftLog` is used twice, for the paragraphs and for the steps of ByHand.
// `writtenOver` changes the headline and the opening paragraph, but neither the question nor the
// choices.
MissingSave::MissingSave(std::filesystem::path save, std::optional<std::filesystem::path> setAside,
                         std::optional<SoundCopy> copy, std::vector<UnusableCopy> passedOver,
                         std::optional<LeftLog> leftLog, std::optional<KeptReplacement> replaced,
                         std::optional<WrittenOverUnseen> writtenOver)
    : SaveToReplace(
          {.save = save,
           .headline = writtenOver ? "The save was written over" : "There is no save",
           .paragraphs = DescribeMissing(save, setAside, copy, passedOver, leftLog, replaced, writtenOver),
           .question = copy ? "Play on from that copy, or start a new game? Either way the copies are kept."
                            : "Start a new game? Every file in the folder is kept.",
           .choices = copy ? std::vector{Replacement::Copy, Replacement::NewGame} : std::vector{Replacement::NewGame},
           .leftLog = leftLog},
          copy, passedOver) {}

namespace {

// The moves in the order that the player made them, the first from the folder that the start was given.
std::vector<std::string> DescribeMoves(const fs::path& save, const std::vector<SaveFolderMoved>& moves,
                                       const fs::path& movedSave, bool isMovedSaveThere) {
  // Needs at least one move: front() of an empty list is undefined. The first move shares a
  // sentence with the folder that was asked for, which explains why nothing is found there.
  std::vector<std::string> paragraphs = {
      fmt::format("There is no save in the folder {}: the folder {}, with the save "
                  "in it, was moved to {} while the game was playing.",
                  save.parent_path().string(), moves.front().from.string(), moves.front().to.string())};
  // Later moves join the same paragraph, one short sentence each. The loop starts from the second,
  // as the first has been told.
  for (auto later = moves.begin() + 1; later != moves.end(); ++later) {
    paragraphs.back() += fmt::format(" Then {} was moved to {}.", later->from.string(), later->to.string());
  }
  // Whether the save is still at the last place is for the caller to find out: both answers name
  // the same path, and the second allows for a move that was never noted.
  paragraphs.push_back(
      isMovedSaveThere
          ? fmt::format("The save is there, as {}.", movedSave.string())
          : fmt::format("There is no save at {} either: it may have been moved again since.", movedSave.string()));
  return paragraphs;
}

// The moves taken back, the last first, so that each folder goes back into the one that the move before left.
std::string MovesBack(const std::vector<SaveFolderMoved>& moves) {
  // With /a/farm moved to /b/farm, then /b to /c, this gives "/c back to /b, then /b/farm back to
  // /a/farm". In the other order the first step would look for /b/farm, which is at /c/farm until
  // /b is back.
  std::string words;
  for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
    if (!words.empty()) words += ", then ";
    words += fmt::format("{} back to {}", move->to.string(), move->from.string());
  }
  return words;
}

}  // namespace

// No copies are passed on, since the save is not lost but elsewhere, and a new game is the one
// choice. One move is worded as "its folder back to ...", more as the whole list from MovesBack.
// By hand, a new game takes removing `note`, where the box would just ask. `moves` must not be
// empty.
MovedSave::MovedSave(std::filesystem::path save, std::vector<SaveFolderMoved> moves, std::filesystem::path note,
                     std::filesystem::path movedSave, bool isMovedSaveThere)
    : SaveToReplace(
          {.save = save,
           .headline = "The save was moved",
           .paragraphs = DescribeMoves(save, moves, movedSave, isMovedSaveThere),
           .question =
               fmt::format("Start a new game here instead? To play on from the save that was moved, quit, move "
                           "{}, and start again. Nothing of it is changed either way.",
                           moves.size() == 1 ? "its folder back to " + moves.front().from.string() : MovesBack(moves)),
           .choices = {Replacement::NewGame},
           .byHand = fmt::format("Without a box to choose in: move {} to play on from it, or remove {} to start a new "
                                 "game here, then start again.",
                                 MovesBack(moves), note.string())},
          std::nullopt, {}) {}

// The same event told in two tenses. Both name the old folder twice, as where it was and as where
// it must go back to, and both ask for the game to be closed first, since it is saving into the
// moved folder while it runs.
std::string SaveFolderMoved::Words(ToldWhen when) const {
  if (when == ToldWhen::AtTheNextStart) {
    return fmt::format(
        "The folder {0}, with the save in it, was moved to {1} when the game was last played. The game went on saving "
        "there, with nothing lost, and left nothing at the old name but a note of where the folder went. A start at "
        "{0} plays on from it only once it is moved back there, with the game closed.",
        from.string(), to.string());
  }
  return fmt::format(
      "The folder {0}, with the save in it, was moved to {1} while the game was playing. The game goes on saving "
      "there, with nothing lost, and makes nothing at the old name. To play on from it at a later start, move it back "
      "to {0} with the game closed.",
      from.string(), to.string());
}

// The headline is written to stand alone with a capital, and is lowered as a whole because it
// follows a colon here: "The save is damaged" becomes "the save is damaged". A name in a headline
// would lose its capitals too.
std::string SaveToReplace::BoxTitle() const {
  return "Fernhollow: " + engine::ToLower(_headline);
}

// A blank line follows each paragraph, the last one too, so the question stands apart at the end.
// The no-break spaces stay, unlike in the text of what().
std::string SaveToReplace::BoxText() const {
  std::string text;
  for (const std::string& paragraph : _paragraphs) text += paragraph + "\n\n";
  return text + _question;
}

// Leaves the question out, as nobody can answer it without a box, and gives the steps by hand in
// its place.
std::string SaveToReplace::WithoutABox() const {
  return std::string(what()) + " " + ByHand();
}

// Puts the account together in the order of events: what was done to the save, what else stood in
// its place, that it was written again, the logs kept, and last how to play from the other file.
// The closing part on the writing is worded first because the early return needs it too.
std::string SaveWrittenBack::Words(ToldWhen when) const {
  const std::string writtenAgain =
      when == ToldWhen::InPlay
          ? fmt::format(
                "The save has been written again from what {} holds, with nothing lost, and the game goes on "
                "in it.",
                holder)
          : fmt::format(
                "The save was then written again from what {} held, with nothing lost: it is the save "
                "played now.",
                holder);
  // The log that the file let go left under the save's name, kept for what it held.
  std::string logs;
  for (const fs::path& log : logsKept) {
    logs += fmt::format(
        " The log of its last changes, left under the save's name, is kept too, as {}: what it held "
        "is in the save written again.",
        log.string());
  }
  // Nothing met in its place means that the name was simply gone, so a removal is told and there
  // is no other file to speak of.
  if (met.empty()) {
    return fmt::format("Another program removed the save, {}, {}. {}{}", save.string(), During(when), writtenAgain,
                       logs);
  }

  // The save removed, then the file written in its place changed before the game could open it.
  std::string words = met.front().isWrittenBack
                          ? fmt::format("Another program removed the save, {}, {}.{}", save.string(), During(when),
                                        ToldOfWrittenBack(met.front()))
                          : Told(met.front(), save, hadBytes, when);
  words += ToldOfLogsBeside(met.front());
  // The first one met has been told above in full, with the cause. The rest need just their kind
  // and where they are kept, each followed by its own logs. With a single entry the loop does
  // nothing.
  for (size_t i = 1; i < met.size(); ++i) {
    words += met[i].isWrittenBack ? ToldOfWrittenBack(met[i])
                                  : fmt::format(" {} put there while the save was written back is kept, as {}.",
                                                Another(met[i].what), met[i].keptAs.string());
    words += ToldOfLogsBeside(met[i]);
  }
  words += " " + writtenAgain + logs;
  // A file put there may be what the player meant to play from, as a backup put back or a save edited by hand is; a
  // folder, an empty file or one that does not begin as a save does is not.
  const MetInItsPlace::What first = met.front().what;
  const bool isFile = first == MetInItsPlace::What::File || first == MetInItsPlace::What::WrittenOver ||
                      first == MetInItsPlace::What::ChangedInside;
  // An entry with `isWrittenBack` is the game's own file changed by another program, not one that
  // the player put there, so it is not offered. The program that holds the save must be closed
  // first, or it would meet the exchanged file as one more replacement.
  if (isFile && !met.front().isNoSave && !met.front().isWrittenBack) {
    words += fmt::format(" To play from {} instead, {} first, then put it in the place of {}.",
                         met.front().keptAs.string(), Closing(holder), save.filename().string());
  }
  return words;
}

std::string SaveNotWrittenBack::Words() const {
  return fmt::format("Another program {} while the game was playing, and it cannot be written again: {}",
                     WhatWasDone(save, change), WhatStopsIt(*this));
}

// `times` counts attempts, each a check followed by a write from outside. The plural is fixed, so
// the sentence expects two or more.
std::string WrittenIntoAsChecked(const fs::path& save, int times) {
  return fmt::format(
      "Fernhollow cannot open your save: another program wrote into it, {}, each time after the game checked it and "
      "before it could open it, {} times. Close that program, or keep it away from {}, and start again.",
      save.string(), times, save.filename().string());
}

// The three reasons are clauses without a capital or a full stop, which the sentence around them
// must supply. `times` is told for two of them; for the file removed, `written` names it instead.
// Any reason without a test of its own gets the last words.
std::string WriteBackKeptOut::Words() const {
  if (why == Why::ChangedEachTime) {
    return fmt::format(
        "another program changed the save written again each time before the game could open it, {} times now, and "
        "each is kept beside it in {}. Close that program, or keep it away from {}: the game writes the save again at "
        "its next look",
        times, save.parent_path().string(), save.filename().string());
  }
  if (why == Why::WrittenFileRemoved) {
    return fmt::format(
        "another program removed the file that the game wrote to take its place, {}, before it could be moved there. "
        "If a program cleans that folder, keep it away from {}: the game writes the file again at its next look",
        written.string(), save.parent_path().string());
  }
  return fmt::format(
      "another program puts a file in its place each time the game moves one away, {} times now, and each is kept "
      "beside it in {}. Close that program, or keep it away from {}: the game writes the save again at its next look",
      times, save.parent_path().string(), save.filename().string());
}

// Joined here once, so that what is served, what is refused and what is told all name the same
// folder.
std::filesystem::path GamesDataFolder::GamesSave() const {
  return folder / kGamesSaveFolder;
}

std::string GamesDataFolder::Served() const {
  return fmt::format("{} is a game's data folder: serving its farm, in {}.", folder.string(), GamesSave().string());
}

std::string GamesDataFolder::Refused() const {
  std::vector<std::string> named;
  for (const fs::path& file : saveBeside) named.push_back(file.string());
  // The game's folder appears twice: as what was found and as the value to give to --data-dir. The
  // other files cannot be named that way while they share the folder, so they are to be moved
  // first.
  return fmt::format(
      "The folder {0} is a game's data folder, whose farm is in {1}, and it holds another save beside it: {2}. Nothing "
      "has been changed. To serve the game's farm, name {1} with --data-dir; to serve the other, move its files into a "
      "folder of their own and name that.",
      folder.string(), GamesSave().string(), engine::Join(named, ", "));
}

std::string FarmWithin::Words() const {
  std::vector<std::string> farms;
  for (const fs::path& dataFolder : dataFolders) {
    // Each entry has a comma of its own, which is why they are joined with "; " below and not with
    // ", " as the plain file names in GamesDataFolder::Refused are.
    farms.push_back(
        fmt::format("{}, whose farm is in {}", dataFolder.string(), (dataFolder / kGamesSaveFolder).string()));
  }
  // Picks singular or plural in three places. One folder gives "holds a game's data folder ...
  // beside that farm ... To play on that farm"; two give "games' data folders", "those farms" and
  // "one of them". An empty list would read as a plural with nothing named, so callers need at
  // least one.
  const bool isOne = dataFolders.size() == 1;
  return fmt::format(
      "The folder {} holds no save of its own, and holds {}: {}. A new save here would stand beside {}, so nothing "
      "has been made or changed. To play on {}, name its data folder with --data-dir.",
      given.string(), isOne ? "a game's data folder" : "games' data folders", engine::Join(farms, "; "),
      isOne ? "that farm" : "those farms", isOne ? "that farm" : "one of them");
}

std::string SaveLogDeleted::Words(ToldWhen when) const {
  // Told by the end of the name: "-shm" is the index, and anything else is taken for the log.
  // `what` explains the file name to a player who has never heard of it, and so stands right after
  // it between commas.
  const bool isIndex = log.string().ends_with(kLogIndex);
  const char* what = isIndex ? "the index of the save's log" : "the log of the save's latest changes";
  // Told afterwards, the words stop at the log being made again. Told in play, they add that the
  // game goes on, which would make no sense at the next start.
  if (when == ToldWhen::AtTheNextStart) {
    return fmt::format(
        "Another program deleted {}, {}, when the game was last played. Everything in the log was then written into "
        "the save, {}, with nothing lost, and the log and its index were made again.",
        log.string(), what, save.string());
  }
  return fmt::format(
      "Another program deleted {}, {}, while the game was playing. Everything in the log has been written into the "
      "save, {}, with nothing lost, and the game goes on with the log and its index made again.",
      log.string(), what, save.string());
}

}  // namespace backend
