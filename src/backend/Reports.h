// Feedback and problem reports from players. Each is a file named after its row in the table "reports", so nothing that
// the sender wrote becomes part of a path, in the folder "reports" beside the save, wherever the save's folder is now.
#pragma once

#include <string_view>

namespace backend {

class Database;
class OpenSave;
class ServerClock;

enum class ReportKind { Feedback, Screenshot, Log, Object };

class Reports {
 public:
  Reports(Database& database, const ServerClock& clock, const OpenSave& save)
      : _database(database), _clock(clock), _save(save) {}

  void Add(ReportKind kind, std::string_view uid, std::string_view title, std::string_view bytes);

 private:
  Database& _database;
  const ServerClock& _clock;
  const OpenSave& _save;
};

}  // namespace backend
