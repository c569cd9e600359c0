#pragma once

#include "engine/base/Task.h"
#include "game/net/http/HttpResponse.h"

namespace Tessel {

// What the game asks of its server about the account and the save.
class PlatformBase : public Object {
 public:
  using Reply = Task<Ref<HttpResponse>>;

  virtual void Init() = 0;
  virtual void Exit() = 0;

  // These make one attempt, and give an empty reply for a refusal too. A login is applied to the player module; one
  // that the server could not keep comes back as its refusal (NetManager::NotStoredCode), whose message says why.
  virtual Reply Login(int sdkFlag) = 0;
  virtual Reply CheckSession(std::string key, std::string plat, std::string env) = 0;
  virtual Reply MaxPay() = 0;
  virtual Reply PaymentLog() = 0;
  virtual Task<bool> SyncSession() = 0;

  // These retry a missing reply and pass a refusal on. `content`, `conds` and `datas` are JSON texts.
  virtual Reply GetUserData() = 0;
  virtual Reply GetUserData(std::string datablock) = 0;
  virtual Reply SaveUserData(std::string content) = 0;
  virtual Reply PostUserData(int cmd, std::string conds, std::string datas) = 0;
  virtual Reply GetServerTime() = 0;

  // One blocking attempt, for when the application is ending.
  virtual Ref<HttpResponse> PostUserDataAndWait(int cmd, std::string conds, std::string datas, float seconds) = 0;
};

}  // namespace Tessel
