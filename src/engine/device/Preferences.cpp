#include "engine/device/Preferences.h"

#include <cerrno>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/ProtectedStore.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Real seconds between the tries of a write that failed, as between the save's own.
constexpr float kRetryPause = 5;

std::string filePath;
std::string setAsideFile;
std::error_code setAsideFault;
Json values = Json::object();
bool hasChanged = false;
std::error_code writeFault;
float nextTry = 0;
bool isDiskFull = false;

bool Write(const std::string& text) {
  if (!isDiskFull) return ProtectedStore::KeepKey() && Files::Write(filePath, text);

  errno = ENOSPC;
  return false;
}

// Says which file, what is wrong with it and what was done, on stderr and in the log. `cause` is why it could not be
// used, when it was not its words.
void SetAside(const std::string& path, const std::string& fault, std::error_code cause = {}) {
  const std::string aside = Files::SetAsideName(path);
  if (!Files::Rename(path, aside)) {
    Log::Error("The preferences in " + path + " " + fault + " and cannot be set aside as " + aside +
               "; the game plays on with new settings, and the file is written afresh.");
    return;
  }
  setAsideFile = aside;
  setAsideFault = cause;
  Log::Error("The preferences in " + path + " " + fault + ". It is kept as it was, as " + aside +
             ", and the game plays on with new settings.");
}

void Set(const std::string& key, Json value) {
  if (values[key] == value) return;
  values[key] = std::move(value);
  hasChanged = true;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) {
  return values.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
  const auto found = values.find(key);
  return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const auto found = values.find(key);
  return found != values.end() && found->is_string() ? found->get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
  hasChanged |= values.erase(key) > 0;
}

void Preferences::DeleteAll() {
  values.clear();
  hasChanged = true;
}

void Preferences::Save() {
  if (hasChanged && Clock::RealTime() >= nextTry) SaveNow();
}

// A failed write leaves the values changed, so that a later frame, or the exit, tries again. It is logged once for
// each reason.
void Preferences::SaveNow() {
  if (!hasChanged || filePath.empty()) return;

  const std::string text = values.dump(/*indent=*/2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  errno = 0;
  if (Write(text + "\n")) {
    hasChanged = false;
    writeFault.clear();
    nextTry = 0;
    return;
  }
  nextTry = Clock::RealTime() + kRetryPause;

  // A write that stopped without a reason still failed.
  const std::error_code fault(errno != 0 ? errno : EIO, std::generic_category());
  if (std::exchange(writeFault, fault) == fault) return;
  Log::Error("Cannot write the preferences to " + filePath + ": " + fault.message());
}

void Preferences::WriteAgain() {
  hasChanged = true;
  nextTry = 0;
}

void Preferences::Load(const std::string& path) {
  filePath = path;
  setAsideFile.clear();
  setAsideFault.clear();
  hasChanged = false;
  writeFault.clear();
  nextTry = 0;
  values = Json::object();
  if (path.empty()) return;
  // Left in place, it would refuse every write for as long as the game runs.
  if (Files::FolderExists(path)) {
    return SetAside(path, "are a folder, not a file", std::make_error_code(std::errc::is_a_directory));
  }
  if (!Files::Exists(path)) return;

  errno = 0;
  const std::optional<std::string> text = Files::Read(path);
  if (!text) {
    const std::error_code fault(errno != 0 ? errno : EIO, std::generic_category());
    return SetAside(path, "cannot be read (" + fault.message() + ")", fault);
  }
  Json read = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!read.is_object()) return SetAside(path, "are damaged");
  values = std::move(read);
}

void Preferences::Follow(const std::string& path) {
  filePath = path;
}

const std::string& Preferences::FilePath() {
  return filePath;
}

const std::string& Preferences::SetAsideFile() {
  return setAsideFile;
}

std::error_code Preferences::SetAsideFault() {
  return setAsideFault;
}

std::error_code Preferences::WriteFault() {
  return writeFault;
}

Preferences::FullDisk::FullDisk() {
  isDiskFull = true;
}

Preferences::FullDisk::~FullDisk() {
  isDiskFull = false;
}

}  // namespace engine
