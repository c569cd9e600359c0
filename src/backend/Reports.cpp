/*
 * Stores a report as a database row and a file, the row holding who sent it and when, the file its
 * bytes.
 */
#include "backend/Reports.h"

#include <fmt/core.h>

#include <stdexcept>

#include "backend/Database.h"
#include "backend/OpenSave.h"
#include "backend/ServerClock.h"
#include "engine/base/Files.h"

namespace backend {
namespace {

// Serves both as the file's extension and as the kind stored in the row.
std::string_view Extension(ReportKind kind) {
  switch (kind) {
    case ReportKind::Feedback: return "txt";
    case ReportKind::Screenshot: return "jpg";
    case ReportKind::Log: return "log";
    case ReportKind::Object: break;
  }
  return "bin";
}

}  // namespace

void Reports::Add(ReportKind kind, std::string_view uid, std::string_view title, std::string_view bytes) {
  // The row comes first because its id names the file: a Log given id 7 is written to
  // reports/7.log.
  const std::int64_t id =
      _database.QueryInteger("INSERT INTO reports (kind, uid, title, time) VALUES (?, ?, ?, ?) RETURNING id",
                             Extension(kind), uid, title, _clock.Now());

  const std::string path = _save.Folder() / "reports" / fmt::format("{}.{}", id, Extension(kind));
  if (!engine::Files::Write(path, bytes)) throw std::runtime_error("The report could not be written");
}

}  // namespace backend
