/*
 * Builds the stores around one database, which the save opens.
 */
#include "backend/Storage.h"

namespace backend {

Storage::Storage(const Settings& settings)
    : save(settings), content(settings.contentDir), database(save.Open()), reports(database, clock, save) {}

}  // namespace backend
