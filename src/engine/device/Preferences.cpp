#include "engine/device/Preferences.h"

#include <cerrno>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/ProtectedStore.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string filePath;
Json values = Json::object();
bool hasChanged = false;
std::error_code writeFault;
bool isDiskFull = false;

bool Write(const std::string& text) {
  if (!isDiskFull) return ProtectedStore::KeepKey() && Files::Write(filePath, text);

  errno = ENOSPC;
  return false;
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

// A failed write leaves the values changed, so that the next frame, or the exit, tries again. It is logged once for
// each reason.
void Preferences::Save() {
  if (!hasChanged || filePath.empty()) return;

  const std::string text = values.dump(/*indent=*/2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  errno = 0;
  if (Write(text + "\n")) {
    hasChanged = false;
    writeFault.clear();
    return;
  }

  // A write that stopped without a reason still failed.
  const std::error_code fault(errno != 0 ? errno : EIO, std::generic_category());
  if (std::exchange(writeFault, fault) == fault) return;
  Log::Error("Cannot write the preferences to " + filePath + ": " + fault.message());
}

void Preferences::Load(const std::string& path) {
  filePath = path;
  hasChanged = false;
  writeFault.clear();
  values = Json::parse(Files::Read(path).value_or("{}"), nullptr, /*allow_exceptions=*/false);
  if (values.is_object()) return;

  Log::Error("The preferences are damaged and start afresh: " + path);
  values = Json::object();
}

const std::string& Preferences::FilePath() {
  return filePath;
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
