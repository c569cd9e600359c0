#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class MapItemBase;
class UIAnimLogic;

// A short text on its backing that pops up, rises and fades, where it stands or over a map item. While it plays, new
// texts are dropped.
class CommonHintItemLogic : public BaseUIItem {
 public:
  // With a follower it appears under the finger and keeps that offset from the item while the camera moves. Without a
  // font size, the text takes the one of the template.
  void RefreshUI(const Ref<MapItemBase>& follower, const std::string& txt, std::optional<int> fontSize);
  void RefreshUI(const std::string& txt, std::optional<int> fontSize) { RefreshUI(nullptr, txt, fontSize); }
  void ResetPos(Vec3 pos) { GetNode().SetLocalPosition(pos); }
  bool IsAniming() const { return _isAniming; }

 private:
  void OnInit() override;
  void OnUpdate() override;

  Vec3 FollowerTop() const;
  void RefreshPosByFollower();
  void ShowAnim();
  void AfterAnim(const std::string& name, UIAnimLogic& logic);

  Handle<Text> _txt;
  int _templateFontSize = 0;
  // The backing, which holds the text, fits it and is what moves.
  Handle<RectTransform> _body;
  bool _isAniming = false;
  Ref<MapItemBase> _follower;
  Vec2 _offset;
};

}  // namespace Tessel
