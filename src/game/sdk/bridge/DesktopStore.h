#pragma once

#include "engine/base/Task.h"
#include "game/sdk/SdkErrors.h"
#include "game/sdk/bridge/NativeBridge.h"

namespace Tessel {

class DesktopBridge;

// The desktop's store. No money moves: a purchase is written to the backend's ledger and then reported. An order gets
// its id when it is placed and is written under it until the ledger answers, which records an id only once; an order
// still unanswered when the game closes is written again at the next start. One that was paid but not yet reported is
// kept on the device, and reported when the game next asks for unfinished purchases.
class DesktopStore {
 public:
  // How the store meets a buy. Anything but the first serves tests.
  enum class Behaviour { AnswerAtOnce, AnswerLate, Cancel, AnswerAtNextStart };

  static constexpr float kLateSeconds = 90;

  explicit DesktopStore(DesktopBridge& bridge) : _bridge(bridge) {}

  void SetBehaviour(Behaviour behaviour) { _behaviour = behaviour; }
  BridgeValue Perform(const BridgeCall& call);

 private:
  struct Order {
    std::string id;
    std::string account;  // Only this account may write it.
    std::string productId;
    std::string orderNote;
    int64_t priceMicros = 0;
  };
  enum class LedgerAnswer { Recorded, Refused };

  Task<> Buy(std::string productId, std::string orderNote);
  Task<> ReportUnfinished();
  Task<> Settle(Order order, Behaviour behaviour, bool isAwaited);
  Task<LedgerAnswer> WriteUntilAnswered(Order order);
  bool IsSignedInAs(const std::string& account) const;
  void Refuse(PayErrorCode code, const std::string& productId, const std::string& orderNote);
  Task<> Report(std::string purchase);

  std::vector<std::string> Unfinished() const;
  void SetUnfinished(const std::vector<std::string>& purchases) const;
  std::vector<Order> Unwritten() const;
  void SetUnwritten(const std::vector<Order>& orders) const;

  DesktopBridge& _bridge;
  Behaviour _behaviour = Behaviour::AnswerAtOnce;
  std::vector<std::string> _idsBeingWritten;
};

}  // namespace Tessel
