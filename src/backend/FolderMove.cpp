/*
 * Works out which folder above a save was moved, leaves a note of it beside the old name, and
 * follows such notes to where the save went. A note lies in the moved folder's parent, so it stays
 * behind when the folder goes. NoteFolderMoved writes the one line that ReadNote takes back, and
 * both searching and forgetting climb from the save's folder towards the root, as a note may
 * belong to any folder on the way.
 */
#include "backend/FolderMove.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "backend/SaveNames.h"
#include "engine/base/Files.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

fs::path NoteOf(const fs::path& folder) {
  return folder.parent_path() / (folder.filename().string() + kMovedNote);
}

// The climbs and comparisons here go by names alone, so they need a path that is absolute and free
// of dots.
fs::path Whole(const fs::path& path) {
  return fs::absolute(path).lexically_normal();
}

std::optional<fs::path> ReadNote(const fs::path& note) {
  const std::optional<std::string> text = engine::Files::Read(note);
  if (!text) return std::nullopt;
  const std::string line = text->substr(0, text->find('\n'));
  if (line.empty()) return std::nullopt;
  return fs::path(line);
}

// The note nearest above `saveFolder`, or beside it, and where the save went by it.
struct MoveNoted {
  SaveFolderMoved moved;
  fs::path note;
  fs::path saveFolder;
};

std::optional<MoveNoted> NoteAbove(const fs::path& saveFolder) {
  for (fs::path folder = saveFolder; folder.has_relative_path(); folder = folder.parent_path()) {
    const fs::path note = NoteOf(folder);
    const std::optional<fs::path> to = ReadNote(note);
    if (!to) continue;
    // With a note that /a/data went to /b/data, the save folder /a/data/backend becomes
    // /b/data/backend.
    return MoveNoted{.moved = {folder, *to},
                     .note = note,
                     .saveFolder = (*to / saveFolder.lexically_relative(folder)).lexically_normal()};
  }
  return std::nullopt;
}

}  // namespace

SaveFolderMoved FindFolderMoved(const fs::path& saveFolderWas, const fs::path& saveFolderNow) {
  const fs::path was = Whole(saveFolderWas);
  std::error_code unknown;
  // Climbs while the parent is gone too: for /a/data/backend with only /a left, it stops at
  // /a/data.
  fs::path from = was;
  while (from.parent_path().has_relative_path() && !fs::exists(from.parent_path(), unknown)) from = from.parent_path();

  const fs::path below = was.lexically_relative(from);
  fs::path to = saveFolderNow;
  // Takes as many names off the new path as lie below the moved folder: with "backend" below,
  // /b/farm/backend gives /b/farm.
  if (below != ".") {
    for (auto part = below.begin(); part != below.end(); ++part) to = to.parent_path();
  }
  // If the names below differ, as when the save is now in /b/other, the moves don't match folder
  // for folder, and the save's own folder is given as the one moved.
  if (saveFolderNow.lexically_relative(to) != below) return {was, saveFolderNow};
  return {from, to};
}

void NoteFolderMoved(const SaveFolderMoved& moved) {
  engine::Files::Write(NoteOf(moved.from), moved.to.string() + "\n");
  std::error_code ignored;
  // After a move from A to B and back, the old note beside A would still send a search to B.
  fs::remove(NoteOf(moved.to), ignored);
}

std::optional<NotedMove> NotedMove::Find(const fs::path& saveFolder) {
  std::optional<NotedMove> found;
  fs::path at = Whole(saveFolder);
  // The first note is followed without a look at whether `saveFolder` still has a save. The search
  // can also end with no further note and no save found, so a result doesn't prove that `save`
  // exists.
  std::error_code unknown;
  // Each note is followed once, so that notes that name each other in a ring end the search.
  while (!found || !fs::exists(found->save, unknown)) {
    const std::optional<MoveNoted> next = NoteAbove(at);
    if (!next) break;
    if (found &&
        std::ranges::any_of(found->moves, [&](const SaveFolderMoved& m) { return m.from == next->moved.from; })) {
      break;
    }
    if (!found) found = NotedMove{.note = next->note};
    found->moves.push_back(next->moved);
    found->save = next->saveFolder / kSaveName;
    // Goes on from the save's new folder, not the moved one, so that a later move of any folder
    // above it is found.
    at = next->saveFolder;
  }
  return found;
}

void NotedMove::ForgetAll(const fs::path& saveFolder) {
  std::error_code ignored;
  for (fs::path folder = Whole(saveFolder); folder.has_relative_path(); folder = folder.parent_path()) {
    fs::remove(NoteOf(folder), ignored);
  }
}

}  // namespace backend
