#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MessageBoxInfo;

// The box that tells the player of a fault of the machine that lasts, such as a full disk, for as long as it lasts.
class FaultBox {
 public:
  // Whether it can be read now: no other box holds its place, which showing it would close unanswered.
  static bool CanShow();
  // Logs its words, which the player may want to read again and a report takes, and shows it above all else, a story
  // that plays and the lessons' mask too, so that it can be answered at any moment.
  static void Show(const Ref<MessageBoxInfo>& box);
  // Shows the new words of a box that `Show` showed, in its place, while it is still read; false once it has gone.
  // The box is one that is not recycled, so that no other can be taken for it.
  static bool ShowAgain(const Ref<MessageBoxInfo>& box);
  // Whether the box that `Show` showed is still read.
  static bool IsShowing(const Ref<MessageBoxInfo>& box);
  // In its close callback: whether it went unread, hidden by a lesson or another box in its place, or closed
  // by a tap beside it, which may have been meant for a lesson's step beneath. Its own buttons clear the panel's wish
  // to be open before it goes; whatever else hides it leaves that wish standing.
  static bool WasTakenUnread();
};

}  // namespace Tessel
