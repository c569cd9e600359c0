/*
 * Holds what the program knows about itself in one static state: its folders, focus and pause, the
 * exit asked for, and the clipboard. Configure comes first, since it makes the persistent folder,
 * opens a handle on it and loads the preferences. Later calls compare that handle with what is
 * found at the folder's name, to notice a folder that was replaced. Exit requests and the frame
 * rate are only recorded here for others to read, while focus and pause changes are also
 * signalled.
 */
#include "engine/device/Application.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/Window.h"

namespace engine {
namespace {

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(Format("Cannot open {0}: {1}", url, SDL_GetError()));
}

struct ApplicationState {
  ApplicationSettings settings;
  bool hasFocus = true;
  bool isPaused = false;
  Signal<bool> focusChanged;
  Signal<bool> pauseChanged;
  ExitRequest exitRequest = ExitRequest::None;
  int targetFrameRate = 60;
  Reachability reachability = Reachability::ViaLocalNetwork;
  Callback<void(const std::string&)> urlOpener = OpenInBrowser;
  Callback<void()> closeHandler;
  std::string clipboardWithoutWindow;
  // Seen gone at a frame since it was last there.
  bool isPersistentFolderGone = false;
  // The persistent folder as it was last seen, held open so that no folder made at its name takes its number.
  int persistentFolderHandle = -1;
} state;

// Must be called again whenever the folder at the name changes. If the folder cannot be opened the
// handle is -1, which FindPersistentFolder takes as nothing to compare with.
void HoldPersistentFolder(const std::string& folder) {
  if (state.persistentFolderHandle >= 0) close(state.persistentFolderHandle);
  state.persistentFolderHandle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Whether a folder is at `folder`, and whether it is another one than the folder held.
struct FolderFound {
  bool isThere = false;
  bool isOther = false;
};

// The handle stays with its folder even after a rename or removal, so differing numbers mean that
// the name now leads elsewhere. The device is compared too, because inode numbers are unique only
// within one.
FolderFound FindPersistentFolder(const std::string& folder) {
  struct stat found {};
  if (stat(folder.c_str(), &found) != 0 || !S_ISDIR(found.st_mode)) return {};
  struct stat held {};
  const bool isHeld = state.persistentFolderHandle >= 0 && fstat(state.persistentFolderHandle, &held) == 0;
  return {.isThere = true, .isOther = isHeld && (held.st_dev != found.st_dev || held.st_ino != found.st_ino)};
}

// The empty last part adds a slash, so that parent_path takes off just that slash and not the
// folder's name: "../data" seen from "/opt/game" becomes "/opt/data/", then "/opt/data". An
// absolute folder replaces the current path, and an empty one gives the current path itself.
std::string AbsoluteFolder(const std::string& folder) {
  return (std::filesystem::current_path() / folder / "").lexically_normal().parent_path();
}

}  // namespace

void Application::Configure(const ApplicationSettings& settings) {
  state.settings = settings;
  state.settings.packagedFolder = AbsoluteFolder(settings.packagedFolder);
  state.settings.persistentFolder = AbsoluteFolder(settings.persistentFolder);

  Files::KeepOwnFolder({});
  // MakeFolders alone does not settle it: a folder that was there before may still refuse writing.
  if (!Files::MakeFolders(PersistentFolder()) || access(PersistentFolder().c_str(), W_OK) != 0) {
    throw std::runtime_error("Cannot write to the folder " + PersistentFolder());
  }
  Files::KeepOwnFolder(PersistentFolder());
  state.isPersistentFolderGone = false;
  HoldPersistentFolder(PersistentFolder());
  Preferences::Load(Path::Join(PersistentFolder(), "preferences.json"));
}

void Application::FollowPersistentFolder(const std::string& folder) {
  // A copy, because PersistentFolder returns a reference to the string that the next line
  // overwrites.
  const std::string was = PersistentFolder();
  state.settings.persistentFolder = AbsoluteFolder(folder);
  Files::KeepOwnFolder(PersistentFolder());
  HoldPersistentFolder(PersistentFolder());
  const std::string& preferences = Preferences::FilePath();
  // The slash keeps "/data/game2" from passing as part of "/data/game". Preferences that lie
  // outside the old folder stay where they are.
  if (preferences.starts_with(was + "/")) {
    Preferences::Follow(Path::Join(PersistentFolder(), preferences.substr(was.size() + 1)));
  }
}

// Notices a new folder in two ways: the name was empty at an earlier frame, or it now leads to
// another folder than the one held. While the folder is missing, nothing is written.
void Application::KeepOwnFilesInFolderMadeAgain() {
  if (PersistentFolder().empty()) return;
  const FolderFound found = FindPersistentFolder(PersistentFolder());
  if (!found.isThere) {
    state.isPersistentFolderGone = true;
    return;
  }
  // Removed and made again between two frames, it was never seen gone.
  if (!std::exchange(state.isPersistentFolderGone, false) && !found.isOther) return;
  // Without this the next frame would again find another folder than the one held, and write
  // everything once more.
  HoldPersistentFolder(PersistentFolder());

  // Only marks the values as changed and lifts the pause between tries; the next save does the
  // writing.
  Preferences::WriteAgain();
  // Its copy among the preferences, which the key held for the run still opens, gives it back; none is made up.
  if (const std::string id = SystemInfo::StoredDeviceId(); !id.empty()) SystemInfo::RestoreDeviceId(id);
}

const std::string& Application::PackagedFolder() {
  return state.settings.packagedFolder;
}
const std::string& Application::PersistentFolder() {
  return state.settings.persistentFolder;
}
std::string Application::PackagedFolderUrl() {
  return "file://" + PackagedFolder();
}
std::string Application::StartConfigurationUrl() {
  const std::string& file = state.settings.startConfigurationFile;
  return file.empty() ? PackagedFolderUrl() + "/config.json" : "file://" + std::filesystem::absolute(file).string();
}
const std::string& Application::Version() {
  return state.settings.version;
}
bool Application::IsDeveloper() {
  return state.settings.isDeveloper;
}

bool Application::HasFocus() {
  return state.hasFocus;
}

void Application::SetFocus(bool hasFocus) {
  // Stored before the signal goes out, so listeners that ask HasFocus get the new value. Reporting
  // the same value twice signals once.
  if (std::exchange(state.hasFocus, hasFocus) == hasFocus) return;
  Guarded("focus change", [&] { state.focusChanged(hasFocus); });
}

Signal<bool>& Application::FocusChanged() {
  return state.focusChanged;
}

bool Application::IsPaused() {
  return state.isPaused;
}

void Application::SetPaused(bool isPaused) {
  if (std::exchange(state.isPaused, isPaused) == isPaused) return;
  Guarded("pause change", [&] { state.pauseChanged(isPaused); });
}

Signal<bool>& Application::PauseChanged() {
  return state.pauseChanged;
}

// Of several requests to quit or restart, the last one counts.
void Application::Quit() {
  state.exitRequest = ExitRequest::Quit;
}
void Application::Restart() {
  state.exitRequest = ExitRequest::Restart;
}
ExitRequest Application::RequestedExit() {
  return state.exitRequest;
}

void Application::RequestClose() {
  if (!state.closeHandler) return Quit();

  // A copy, so that the handler may replace or clear itself through SetCloseHandler while it runs.
  const Callback<void()> handler = state.closeHandler;
  Guarded("close request", [&] { handler(); });
}

void Application::SetCloseHandler(Callback<void()> handler) {
  state.closeHandler = std::move(handler);
}

int Application::TargetFrameRate() {
  return state.targetFrameRate;
}
void Application::SetTargetFrameRate(int rate) {
  state.targetFrameRate = rate;
}

Reachability Application::GetReachability() {
  return state.reachability;
}
void Application::SetReachability(Reachability reachability) {
  state.reachability = reachability;
}

void Application::OpenUrl(const std::string& url) {
  // Lower case serves the comparison only; the opener gets the address as given, since its path
  // may depend on case.
  const std::string lowerCase = ToLower(url);
  if (lowerCase.starts_with("http://") || lowerCase.starts_with("https://")) {
    state.urlOpener(url);
  } else {
    Log::Warning("Not a web address, so not opened: " + url);
  }
}

void Application::SetUrlOpener(Callback<void(const std::string&)> opener) {
  state.urlOpener = std::move(opener);
}

std::string Application::ClipboardText() {
  if (!Window::IsOpen()) return state.clipboardWithoutWindow;

  // SDL hands over the memory, which has to be released with SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Application::SetClipboardText(const std::string& text) {
  // Kept even while a window is open, so the text can still be read after it closes.
  state.clipboardWithoutWindow = text;
  if (Window::IsOpen()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
