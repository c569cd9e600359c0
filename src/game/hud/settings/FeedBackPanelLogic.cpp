#include <nlohmann/json.hpp>

#include "engine/ui/InputField.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/net/http/HttpHelper.h"
#include "game/net/login/PlayerModule.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

constexpr char kSendingLog[] = "将反馈发送给服务器";

// The account, the title and the description, under the names that the server reads.
struct FeedBackData {
  std::string uid;
  std::string ti;
  std::string dec;
};

// The player is not told how it went.
Task<> PostFeedBack(FeedBackData data) {
  const nlohmann::ordered_json body{{"uid", data.uid}, {"ti", data.ti}, {"dec", data.dec}};
  Debug::Log(kSendingLog);
  co_await HttpHelper::CreatePostHttpResponseAsync(ModuleConst::FEEDBACK_SERVER_URL + "/PostFeedBack_", body.dump());
}

// A form whose title and description go to the feedback server. What is typed stays until it is sent.
class FeedBackPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_backImg, "BackGround");
    Bind(_offset, "Offset");
    Bind(_titleTxt, "TitleTxt");
    Bind(_descTxt, "DescTxt");
    BindCloseButton("BackGround", /*anim=*/false);
    BindCloseButton("CloseBtn", /*anim=*/false);
    BindButton("ContactBtn", {this, &FeedBackPanelLogic::OnContactClick});
  }

  void OnShow() override { GameManager::PlaySoundByEnum(SoundID::Open_panel); }
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _backImg; }

  void OnContactClick() {
    Debug::Log(kSendingLog);
    Spawn(this, PostFeedBack({GameManager::GetPlayerModule().UID(), _titleTxt->GetText(), _descTxt->GetText()}));
    _titleTxt->SetText({});
    _descTxt->SetText({});
    CloseSelf(/*anim=*/false);
  }

  Handle<Node> _backImg;
  Handle<Node> _offset;
  Handle<InputField> _titleTxt;
  Handle<InputField> _descTxt;
};

const PanelRegistration<FeedBackPanelLogic> kRegistration(UIPanel::FeedBack);

}  // namespace
}  // namespace Tessel
