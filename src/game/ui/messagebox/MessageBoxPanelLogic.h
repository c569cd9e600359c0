#pragma once

#include "game/ui/BaseUIPanel.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace Tessel {

class MaterialItemLogic;
class MessageBoxInfo;

// The general dialog. It lays itself out from a `MessageBoxInfo` and, once it has gone, tells which button closed it.
class MessageBoxPanelLogic : public BaseUIPanel {
 public:
  // Shows the description on `panel` at once, in place of any box that is there.
  static void Open(const Ref<MessageBoxInfo>& info, UIPanel panel);
  // Lays out again the box on `panel` from `info`, whose words have changed while it is read, when it is the one that
  // shows there; false when it has gone.
  // Whether `info` is the box that `panel` shows now, or is about to once it has loaded.
  static bool IsShowing(const Ref<MessageBoxInfo>& info, UIPanel panel);
  static bool ShowAgain(const Ref<MessageBoxInfo>& info, UIPanel panel);

  void OnFrameUpdate(int64_t time, int delta) override;

  // In a close callback: whether a tap on the dimmed background beside the box closed it, rather than one of its
  // buttons. Such a tap may have been meant for what lies beneath, as a lesson's next step.
  bool IsClosedBeside() const { return _isClosedBeside; }

 private:
  enum class BtnType { OK, Cancel, Consume, Close };

  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnInAnim() override;
  Handle<Node> AnimTran() const override { return &_backTran->GetNode(); }
  Handle<Node> MaskTran() const override { return _bg; }

  void RefreshUI(const MessageBoxInfo& info);
  void RefreshIcons(const MessageBoxInfo& info);
  void RefreshItems(const MessageBoxInfo& info);
  void RefreshButtons(const MessageBoxInfo& info);
  void RefreshCancelButton(const MessageBoxInfo& info);
  void RefreshContent(const MessageBoxInfo& info);
  int ReadableFontSize() const;
  bool IconShow() const;

  Handle<Node> BindAnswer(std::string_view name, BtnType answer);
  void ClosePanel(BtnType answer, bool isBeside = false);
  Action CallbackOf(const MessageBoxInfo& info) const;

  Handle<Node> _bg;
  Handle<RectTransform> _backTran;
  Handle<Node> _titleImg;
  Handle<Text> _titleLbl;
  Handle<Image> _iconImg;
  Handle<Image> _iconImg1;
  Handle<Text> _numLbl;
  Handle<Text> _contentLbl;
  Handle<RectTransform> _contentView;
  Handle<ScrollRect> _contentScroll;
  Handle<RectTransform> _contentBar;
  int _contentFontSize = 0;
  Handle<Node> _itemGrid;
  Handle<Node> _lineImg;
  Handle<Node> _okBtn;
  Handle<Text> _okLbl;
  Handle<Node> _cancelBtn;
  Handle<Text> _cancelLbl;
  Handle<Node> _iconBtn;
  Handle<Image> _priceImg;
  Handle<Text> _priceLbl;
  Handle<Node> _closeBtn;
  std::vector<Handle<MaterialItemLogic>> _materialItemLogics;

  Ref<MessageBoxInfo> _messageBoxInfo;
  BtnType _clickBtnType = BtnType::Close;
  bool _isClosedBeside = false;
  // The game time at which the price is next refreshed.
  int64_t _refreshStamp = 0;
};

}  // namespace Tessel
