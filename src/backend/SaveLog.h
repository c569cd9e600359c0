// The log that a save leaves beside it when the program that played it stops without closing it, read as the
// database reads it at the next start: the pages of every change that was committed, in the order they were written.
// The backend copies each change's pages from the log into the save before the change's reply goes out, so a log of
// the save's own matches the file in every page that it holds, but for those of the changes made just before the
// program stopped, of which it holds the pages copied before the stop. A file that another program wrote over the save,
// as `cp` does, and that the watch had no time to see, holds at most what the save held at an earlier change, and the
// two read together would be a mix of two saves, or the log's changes undoing that file without a word.
#pragma once

#include <cstdint>
#include <filesystem>

namespace backend {

// What the log beside a save says of the file that has the save's name.
enum class LogBeside {
  // No log, or one that holds no committed change: there is nothing to tell.
  Nothing,
  // The file holds the log's changes, or may hold the file that they were made to: the two are read together. A log
  // that the backend could not copy from, as one written by a build that did not, or by the database alone while
  // another program read the save, or whose copies a power cut lost, meets a file that holds none of its changes,
  // written before its last change or before the machine started.
  OfTheFile,
  // The file was changed after the log's last change, since the machine started, and does not hold the log's pages as
  // the backend copies them in, up to one of its last change at least: it is another file written over the save.
  OfAnotherFile,
};

// For `save`, a database file that is there, and the log beside it. `bootedAtNs` is when the machine started, in
// nanoseconds of the system's clock; 0 when it cannot be told, which takes every log as one whose copies may be lost.
LogBeside FindLogBeside(const std::filesystem::path& save, std::int64_t bootedAtNs);
// When the machine started, as the system tells it; 0 when it cannot be told.
std::int64_t MachineBootedAtNs();

}  // namespace backend
