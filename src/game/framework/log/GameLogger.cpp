/*
 * Stamps each channel's messages with time and kind and passes them to one shared function, which
 * feeds the engine log in the editor, the log file if one is open, and the listeners of "All".
 */
#include "game/framework/log/GameLogger.h"

#include <map>

#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/framework/core/TesselGame.h"

namespace Tessel {
namespace {

constexpr char kAllChannel[] = "All";

std::map<std::string, GameLog> channels;
bool started = false;
std::string filePath;  // Empty while no file is open.

std::string TimeText(std::string_view pattern) {
  const DateTime now = DateTime::Now();
  return Format(pattern, now.year, now.month, now.day, now.hour, now.minute, now.second);
}

void WriteToAll(const std::string& text) {
  if (!started) return;

  if (TesselGame::IsEditor()) Log::Info(text);
  if (!filePath.empty()) Files::Append(filePath, text);
  GameLogger::GetFile(kAllChannel).onText(text);
}

}  // namespace

void GameLog::LogException(const std::exception& exception) const {
  Write("exception", Format("type: {0}\nmsg: {1}\nstack:\n", TypeName(typeid(exception)), exception.what()));
}

void GameLog::Write(std::string_view kind, std::string_view message) const {
  WriteToAll(TimeText("{0}-{1}-{2} {3}:{4}:{5}\n") + Format("{0}:\n{1}: {2}", kind, _name, message));
}

void GameLogger::Startup(bool toFile) {
  started = true;
  if (toFile && TesselGame::IsEditor()) filePath = TimeText("Kestrel-{0}-{1}-{2}-{3}-{4}-{5}.log");
}

void GameLogger::Shutdown() {
  WriteToAll("end log ---------------------------\n");
  // started stays true, so later texts still reach the editor log and the listeners of "All"; just
  // the file gets no more.
  filePath.clear();
}

GameLog& GameLogger::GetFile(const std::string& name) {
  // The channel is built only if the name is new, and std::map keeps its elements in place, so
  // callers may hold on to the reference.
  return channels.try_emplace(name, name).first->second;
}

}  // namespace Tessel
