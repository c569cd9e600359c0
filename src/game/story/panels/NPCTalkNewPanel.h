#pragma once

#include <vector>

#include "game/story/panels/NpcTalkHeadItem.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class TypewriterEffect;

enum class NpcTalkState { None, BlackIn, NpcIn, TextEffect, WaitClick, ChangeNpc, NpcOut, BlackOut };

// The portrait dialogue. Black bars slide in, the portraits enter, and each tap moves along a chain of Talk rows.
class NPCTalkNewPanel : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { _curState = NpcTalkState::None; }

  void SetState(NpcTalkState state, int time);
  void BlackIn();
  void NpcIn();
  void StartLine();
  void OnClick();
  void NpcOut();
  void BlackOut();
  void Close();

  void RefreshByTalk(const Ref<Talk>& talk, bool first);
  void SlideBars(float from, float to);
  void ShowArrow();
  void HideArrow();

  std::vector<NpcTalkHeadItem> _headItems;
  Handle<Text> _contentTxt;
  Handle<TypewriterEffect> _twEffect;
  Handle<Image> _backImg;
  Handle<Node> _arrow;
  Handle<Node> _shadow;
  Handle<Node> _upBar;
  Handle<Node> _downBar;

  Ref<Talk> _curTalk;
  NpcTalkState _curState = NpcTalkState::None;
  int _stateTime = 0;  // Milliseconds left.
};

}  // namespace Tessel
