// A folder of the save moved or renamed as a whole while the backend held the save open, as `mv` does on one disk: the
// open file goes with it, so the save goes on where the folder is now, and nothing is made at the old name but a note
// beside it that says where it went, so that a later start there tells the player instead of starting a new farm.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "backend/SaveWords.h"

namespace backend {

// The folder that was moved, from where the save's folder was and where it is now: the highest of the old place that is
// gone, since below it the names are as they were.
SaveFolderMoved FindFolderMoved(const std::filesystem::path& saveFolderWas, const std::filesystem::path& saveFolderNow);

// Writes the note beside the old name, and removes one beside the new name of a move that this one took back. A note
// that cannot be written is left out: the player has been told in play.
void NoteFolderMoved(const SaveFolderMoved& moved);

// The move noted for a save's folder or one above it, followed on through the notes that later moves left where the
// save went, as a data folder moved and then its `backend/` renamed in the same session leave them.
struct NotedMove {
  // Oldest first: the one noted beside the old name, then each that took the save on from where the one before left it.
  std::vector<SaveFolderMoved> moves;
  // The note beside the old name.
  std::filesystem::path note;
  // Where the save went with the last of them.
  std::filesystem::path save;

  static std::optional<NotedMove> Find(const std::filesystem::path& saveFolder);
  // The notes of moves away from a folder whose save is there again, or in whose place a new game starts.
  static void ForgetAll(const std::filesystem::path& saveFolder);
};

}  // namespace backend
