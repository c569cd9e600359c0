#include "backend/Storage.h"

namespace backend {
namespace {

const Disk& DiskOf(const Settings& settings) {
  return settings.disk ? *settings.disk : Disk::Real();
}

// The save to open: the one there, when it is sound, or what the player chose to put in the place of a damaged or
// missing one. The folder is held throughout, so no other program opens the damaged file, a copy or the new save in
// between.
std::filesystem::path OpenSave(const Settings& settings, const SaveFolder& folder) {
  const SaveFile file(settings.dataDir);
  try {
    return file.Open();
  } catch (const SaveToReplace& unopened) {
    const std::optional<Replacement> choice = settings.replaceSave ? settings.replaceSave(unopened) : std::nullopt;
    if (!choice) throw;
    if (*choice == Replacement::Copy) {
      file.UseCopy();
      folder.CheckTakesWrites(DiskOf(settings));
      return file.OpenCopyPutInPlace();
    }
    file.StartAfresh();
  }
  folder.CheckTakesWrites(DiskOf(settings));
  return file.Open();
}

}  // namespace

Storage::Storage(const Settings& settings)
    : folder(SaveFolder::Take(settings.dataDir, DiskOf(settings))),
      content(settings.contentDir),
      database(OpenSave(settings, folder)),
      reports(database, clock, settings.dataDir / "reports") {
  database.KeepUnderItsName(SaveFile(settings.dataDir), folder);
}

}  // namespace backend
