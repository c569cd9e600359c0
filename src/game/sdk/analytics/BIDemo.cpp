#include "engine/scene/Fields.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"

namespace Tessel {
namespace {

// Put on a node, it sends one event of each kind.
class BIDemo : public Component {
  void OnStart() override {
    BI& bi = BI::Instance();
    bi.TraceEvent(BIEvent::kBuildbegin,
                  {{BIKey::kPurchaseType, 1}, {BIKey::kProcessAmount, 2}, {BIKey::kProcessId, 3}});
    bi.TraceUserInfo(BIUserInfoType::LastMission, 120);
    bi.TracePayment();
  }
};

const ComponentType<BIDemo> kType("BIDemo");

}  // namespace
}  // namespace Tessel
