#pragma once

#include "game/Prelude.h"
#include "game/ui/UIIds.h"

namespace engine {
class Node;
}

namespace Tessel {

class MessageBoxInfo;
class SuperItem;

// The questions, hints and tips that the board, the ship and the shops have in common.
class TradePrompts {
 public:
  // False, with the diamond shop opened, when the player has too few.
  static bool CheckDiamonds(int price);
  // A box whose one button pays diamonds. It has yet to be shown.
  static Ref<MessageBoxInfo> PriceBox(std::string content, int price, Action onPay);

  // The price falls while the wait runs, so the box asks for it again while it is open, and shows what a tap pays.
  static void AskToSpeedUp(Callback<int()> price, Action onPay);
  // For a speed-up that was confirmed too late.
  static void ShowWaitIsOver();

  // Offers what is missing of the items for diamonds. The panels close if the player goes looking for one instead.
  static void OfferMissing(const std::vector<Ref<SuperItem>>& items, int price, const std::vector<UIPanel>& panels,
                           const std::string& source);
  // The item's name and description, and why it is locked if it is. A time of -1 lasts until the tip is hidden.
  static void ShowItemTip(const SuperItem& item, const Node& at, int showTime = -1);
  // The same while that node is held.
  static void ShowHeldItemTip(const Ref<SuperItem>& item, Node& held);

  // Starts to lead the player to where the item can be had; false when there is no such place.
  static bool FindSource(int itemId);
  // The same, but failing shows the item's description.
  static bool FindSourceOrDescribe(int itemId);
  static void ShowNoSource();
};

}  // namespace Tessel
