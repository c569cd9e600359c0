// The running program: where its files are, whether the player is attending to it, and what it may ask of the desktop.
#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace engine {

struct ApplicationSettings {
  std::string packagedFolder;          // Read-only files that come with the game.
  std::string persistentFolder;        // The game's own files, kept between runs.
  std::string startConfigurationFile;  // When given, it takes the place of the packaged config.json.
  std::string version = "1.0.0";
  bool isDeveloper = false;
};

enum class ExitRequest { None, Quit, Restart };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class Application {
 public:
  // Called once, before any other thread starts. Makes the persistent folder and loads the preferences from it; throws
  // std::runtime_error when it cannot be written.
  static void Configure(const ApplicationSettings& settings);

  // Absolute, without a closing slash.
  static const std::string& PackagedFolder();
  static const std::string& PersistentFolder();
  // For a persistent folder that was moved or renamed as a whole while the game ran: its files are kept at `folder`
  // from now on, the preferences among them, and nothing is made at the old name.
  static void FollowPersistentFolder(const std::string& folder);
  // Once a frame. A persistent folder that went, as one moved to another disk does, and was then made again at its
  // name gets back the files that the program holds of it: the preferences, the key of what they seal and the
  // device's id, so that a later start there finds them as they were.
  static void KeepOwnFilesInFolderMadeAgain();
  // The packaged folder as `Http` reads it.
  static std::string PackagedFolderUrl();
  static std::string StartConfigurationUrl();
  static const std::string& Version();
  // The name that resource paths and requests use, whatever the machine.
  static std::string PlatformName() { return "Android"; }
  static bool IsDeveloper();

  // The window reports these, or a test does. The program is paused while its window is minimised.
  static bool HasFocus();
  static void SetFocus(bool hasFocus);
  static Signal<bool>& FocusChanged();
  static bool IsPaused();
  static void SetPaused(bool isPaused);
  static Signal<bool>& PauseChanged();

  // Both take effect when the frame is over.
  static void Quit();
  static void Restart();
  static ExitRequest RequestedExit();
  // The player asks to close the window. Without a handler the program quits; a handler may first ask the player.
  static void RequestClose();
  static void SetCloseHandler(Callback<void()> handler);

  // Frames a second; 0 or less leaves it to the display.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);

  // The servers may be on this machine, so the network counts as reachable until a test says otherwise.
  static Reachability GetReachability();
  static void SetReachability(Reachability reachability);

  // Hands an http or https address to the browser; anything else is declined with a warning.
  static void OpenUrl(const std::string& url);
  static void SetUrlOpener(Callback<void(const std::string&)> opener);

  static std::string ClipboardText();
  static void SetClipboardText(const std::string& text);
};

}  // namespace engine
