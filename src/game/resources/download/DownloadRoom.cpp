#include "game/resources/download/DownloadRoom.h"

#include <atomic>
#include <cerrno>
#include <mutex>

#include "engine/base/Files.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/staticdata/Localization.h"
#include "game/ui/messagebox/FaultBox.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

constexpr int kFullTitle = 210020;
constexpr int kFullText = 210021;

// Room kept beyond the file itself, for the log and the preferences that share the disk.
constexpr uint64_t kSpareBytes = 256 * 1024;

std::mutex mutex;
// The folder whose disk was found full; empty while none is.
std::string fullFolder;
bool isUntold = false;
std::atomic<bool> isSeamFull = false;

}  // namespace

bool DownloadRoom::IsWantOfRoom(int error) {
  return error == ENOSPC || error == EDQUOT;
}

void DownloadRoom::NoteFull(const std::string& folder) {
  const std::lock_guard lock(mutex);
  if (fullFolder.empty()) isUntold = true;
  fullFolder = folder.size() > 1 && folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder;
}

void DownloadRoom::LookAgainForRoom(const std::string& folder, int64_t bytes) {
  const std::lock_guard lock(mutex);
  if (fullFolder.empty()) return;

  const std::optional<uint64_t> room = isSeamFull ? 0 : engine::Files::FreeSpace(folder);
  if (room && *room < static_cast<uint64_t>(std::max<int64_t>(bytes, 0)) + kSpareBytes) return;
  fullFolder.clear();
  isUntold = false;
}

std::string DownloadRoom::WordsToTell() {
  const std::lock_guard lock(mutex);
  isUntold = false;
  return Localization::Get(kFullText, fullFolder);
}

bool DownloadRoom::IsKnownFull() {
  const std::lock_guard lock(mutex);
  return !fullFolder.empty();
}

// A box that went unread is told again once it can be read, for as long as the disk stays full.
void DownloadRoom::Update() {
  {
    const std::lock_guard lock(mutex);
    if (!isUntold || !GameManager::HasLoadedData) return;
  }
  if (!FaultBox::CanShow()) return;

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kFullTitle);
  box->content = WordsToTell();
  box->closeCallback = [] {
    if (!FaultBox::WasTakenUnread()) return;
    const std::lock_guard lock(mutex);
    if (!fullFolder.empty()) isUntold = true;
  };
  FaultBox::Show(box);
}

DownloadRoom::FullDisk::FullDisk() {
  isSeamFull = true;
}

DownloadRoom::FullDisk::~FullDisk() {
  isSeamFull = false;
}

bool DownloadRoom::IsSeamFull() {
  return isSeamFull;
}

}  // namespace Tessel
