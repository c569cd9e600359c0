#pragma once

#include <optional>

#include "game/hud/main/HudSection.h"

namespace Tessel {

class MainUIStatePara;

// The entries of the left menu that give something away: the box for time spent playing, the survey and the visit to
// the community page.
class HudGifts : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  void ApplyState(const MainUIStatePara& state);
  void RefreshOnlineAward();
  void ReSetFaceBookBtn();

 private:
  void OnInit() override;
  void ShowBoxAnim();
  void HideBoxAnim();

  void RefreshSurvey();
  static void CheckShowSurvey();
  static void ShowSurveyMessageBox();
  static void OnOpenOnlineAward();
  static void OnShowSurvey();

  void RefreshFacebookRewardCnt();
  void OnGo2Facebook();

  Handle<Node> _onlineItem;
  Handle<Node> _onlineBoxImg;
  Handle<Node> _onlineBoxReciveImg;
  Handle<Node> _onlineBoxLightImg;
  Handle<Image> _onlineBackImg;
  Handle<Text> _onlineTimeTxt;
  std::optional<int> _lastLeftTime;

  Handle<Node> _surveyItem;
  Handle<Text> _surveyNumTxt;
  Handle<Node> _faceBookItem;
  Handle<Text> _faceBookNumTxt;
};

}  // namespace Tessel
