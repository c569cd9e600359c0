// The names of the save's files in its folder. Every room of the save names them from here.
#pragma once

#include <array>

namespace backend {

inline constexpr const char* kSaveName = "backend.sqlite";
// The folder of a game's data folder that holds its save, beside its preferences, downloads and log.
inline constexpr const char* kGamesSaveFolder = "backend";

// Beside a database: the log that holds its latest changes in write-ahead mode and the log's index, or the journal
// that undoes an unfinished change in the other mode. Each belongs to its file alone, and is named after it.
inline constexpr const char* kWriteAheadLog = "-wal";
inline constexpr const char* kLogIndex = "-shm";
inline constexpr const char* kJournal = "-journal";
inline constexpr std::array<const char*, 3> kCompanions = {kWriteAheadLog, kLogIndex, kJournal};
// Beside the save, while its log holds changes that are not in the save yet, as while another program reads it: a
// second name of that log, so that a cleaner's `rm` of the log does not take them with it at a kill. The next start
// puts it back under the log's name when that name is gone, and removes it when the name reaches the same log.
inline constexpr const char* kLogHeld = "-wal.held";

// Beside the old name of a folder of the save that was moved while the backend held it: one line, where it is now. Such
// as "fernhollow.moved-to" beside the folder "fernhollow".
inline constexpr const char* kMovedNote = ".moved-to";

// Beside the save: what the backend saw as the program that held it closed, and could tell no one then, as a file
// written over the save just before. The next start tells it, in the same words, and removes it once taken.
inline constexpr const char* kUntoldNote = "backend.untold.txt";

}  // namespace backend
