#pragma once

#include <string>

#include "game/Prelude.h"

namespace Tessel {

class MessageBoxInfo;

// What the player is told while the server cannot keep their progress, as when the disk that holds the save is full,
// fails or can only be read, and while this device cannot write its preferences file, which keeps the account and what
// the store still owes. The changes wait in the game and are sent or written again until they are kept, and closing the
// window while some wait asks first whether to wait for them. A preferences file that was found damaged at start is
// told once too. A save that the server can keep nothing more of until it starts again is told in the server's words
// alone, which say what to do, with a button to quit; nothing waits for it.
class UnsavedProgress {
 public:
  // The server kept nothing of a save, for the reason that it gives, and takes it again later, or only once it has
  // started again.
  static void OnNotStored(const std::string& reason, bool untilRestart = false);
  static void OnStored();
  // The server keeps the save again, which it could not for that reason; nothing changes when it has given another.
  static void OnStoredAgain(const std::string& reason);
  // Once a frame, after the transactions have had theirs.
  static void Update();

  // Saving came back after it had stopped, and the player is yet to be told. A box that tells of the save in the same
  // breath, once nothing waits, takes the words that say so, and no box of its own follows.
  static bool IsRecoveryUntold();
  // The server refused to keep the last save that it was sent, and has kept none since.
  static bool IsSaveRefused();
  static std::string TakeRecoveryNews();
  // The box that said that progress is not being saved, while it is still read after saving came back: its words no
  // longer hold, and a box that tells of the save takes its place, with the news, where it would wait for it to close.
  // Nothing once that has closed, or when saving has not come back.
  static Ref<MessageBoxInfo> TakeStoppedBox();

  // For the window's close button.
  static void RequestClose();

  // While nothing is kept and its box is not up, as once the player has closed it, the HUD shows a sign that says so;
  // a tap on the sign shows the box again.
  static bool IsSignDue();
  static void ShowBoxAgain();

  // A login that the server could keep nothing of, for the reason that it gives. The player is asked to put it right
  // and try again, or to quit (the box's close button quits too); nothing is tried again before they answer, since it
  // could only fail the same way. Once nothing can be kept until the server starts again, the box says the server's
  // words alone, with a button that quits, since no try could succeed.
  static void OnLoginNotStored(const std::string& reason, Action tryAgain, bool untilRestart = false);
};

}  // namespace Tessel
