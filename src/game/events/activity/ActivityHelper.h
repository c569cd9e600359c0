#pragma once

namespace Tessel {

// Sends the transactions of an activity.
class ActivityHelper {
 public:
  // Saves the score that the activity has already added.
  static void ActivityAddScore(int activityID);
  // Saves it and pays the stages that it has reached: into the gift box with the flag, otherwise into the bag.
  static void SaveActivity(int activityID, bool addGiftFlag);
  // Exchanges its leftover items.
  static void ActivityChangeItem(int activityID);
};

}  // namespace Tessel
