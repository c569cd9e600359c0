// Feedback and problem reports from players. Each is a file named after its row in the table "reports", so nothing that
// the sender wrote becomes part of a path.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

namespace backend {

class Database;
class ServerClock;

enum class ReportKind { Feedback, Screenshot, Log, Object };

class Reports {
 public:
  Reports(Database& database, const ServerClock& clock, std::filesystem::path folder)
      : _database(database), _clock(clock), _folder(std::move(folder)) {}

  void Add(ReportKind kind, std::string_view uid, std::string_view title, std::string_view bytes);

 private:
  Database& _database;
  const ServerClock& _clock;
  std::filesystem::path _folder;
};

}  // namespace backend
