#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

// The box for trouble with the network or the account, opened by ShowNetHint. It may show before the texts and the
// fonts have loaded.
class NetHintPanelLogic : public BaseUIPanel {
 private:
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override { return _backImg; }
  Handle<Node> MaskTran() const override { return _bg; }

  void ApplyFonts();
  void RefreshTitle();
  void RefreshContent();
  void RefreshButtons();
  void Answer(const Action& callback);

  Handle<Node> _bg;
  Handle<Node> _backImg;
  Handle<Text> _titleLbl;
  Handle<Text> _contentLbl;
  Handle<RectTransform> _okRectTransform;
  Handle<Text> _okLbl;
  Handle<Button> _cancelBtn;
  Handle<Text> _cancelLbl;
  Handle<Node> _icon;
};

}  // namespace Tessel
