#pragma once

#include "game/Prelude.h"
#include "game/ui/UIIds.h"

namespace engine {
class Image;
}

namespace Tessel {

class SuperItem;

struct MessageBoxDistinctKey {
  static constexpr const char* ExitBox = "ExitBox";
};

// What a message box shows and whom it tells. Take one with `Get`, fill it in and pass it to
// `GameManager::ShowMessageBox`; the box returns it to the pool when it has closed.
class MessageBoxInfo : public Object {
 public:
  static constexpr int kDiamonds = 1;
  static constexpr int kOpenSound = 10003;
  static constexpr float kButtonWidth = 300;

  static Ref<MessageBoxInfo> Get();
  static void Recyle(const Ref<MessageBoxInfo>& info);
  void Reset() { *this = {}; }

  std::string content;
  std::string title;
  // Button labels; empty gives "OK" and "Cancel".
  std::string ok;
  std::string cancel;

  // Sprite paths; empty hides the icon.
  std::string icon;
  std::string icon1;
  float iconScale = 1;
  float icon1Scale = 1;
  float iconUpOffset = 0;
  float icon1OffsetX = 0;
  float icon1OffsetY = 0;
  std::string numStr;
  float numOffsetY = 0;
  // 0 lets the text decide.
  float totalHeight = 0;

  std::vector<Ref<SuperItem>> items;
  bool showItems = false;
  // These three are passed on to the item cells.
  bool forceHideGlass = true;
  bool findItem = false;
  std::vector<UIPanel> closePanelIds;

  int moneyType = kDiamonds;
  int price = 0;
  Callback<int()> consumeCntFunc;
  // Asks `consumeCntFunc` for the price every second.
  bool frameRefreshConsume = false;

  // One of these four runs after the box has gone. A box that something else hides counts as closed.
  Action okCallback;
  Action cancelCallback;
  Action consumeCallback;
  Action closeCallback;
  // Runs after each layout, with the two icons.
  Callback<void(Image& icon, Image& icon1)> refreshCallback;

  bool showBg = true;
  bool showCancel = false;
  bool showOk = true;
  bool showClose = true;
  bool showConsumeBtn = false;
  bool showNum = false;
  bool cancelBlue = false;
  float okBtnWidth = kButtonWidth;
  float cancelBtnWidth = kButtonWidth;

  // False for a description that its owner shows again and again.
  bool canRecyle = true;
  // A distinct box is not queued while another with its key waits.
  bool isDistinct = false;
  std::string distinctKey;
  // 1 selects the second box, which is drawn above everything.
  int index = 0;
  int openUISoundID = kOpenSound;
};

}  // namespace Tessel
