/*
 * Carries a transaction from its making to its end. Prerare fills the two lists, doUnitLogic
 * applies the units to the local state, the Export methods write both lists as text for the
 * request, and Reclaim empties them. A lazy transaction may also take over the lists of later ones
 * through ImportAnother in between.
 */
#include "game/transactions/TransactionBase.h"

#include "game/framework/core/VirtualTime.h"
#include "game/framework/json/JsonExporter.h"
#include "game/transactions/conditions/TransactionConditionBase.h"
#include "game/transactions/units/TransactionUnitBase.h"

namespace Tessel {
namespace {

// Milliseconds that the first action of a burst waits for more.
constexpr int kDefaultLazyTime = 1000;

int nextTransactionId = 1;

template <class Element>
std::string ExportArray(const std::vector<Ref<Element>>& elements) {
  const auto json = JsonExporter::NewExporter();
  json->BeginArray();
  for (const Ref<Element>& element : elements) {
    json->BeginObject();
    element->Export(*json);
    json->EndObject();
  }
  json->EndArray();
  return JsonExporter::PickUpAndReclaim(json);
}

}  // namespace

// The waiting time runs from construction, and ImportAnother does not extend it. One made at 5000
// is due from 6000 on, however many actions it absorbs.
TransactionBase::TransactionBase(TransactionCmd cmd)
    : _cmd(cmd), _transactionId(nextTransactionId++), _lazyTime(VirtualTime::CurTime + kDefaultLazyTime) {}

void TransactionBase::Prerare() {
  _initCondition();
  _initUnit();
  _prepared = true;
}

void TransactionBase::AddUnit(const Ref<TransactionUnitBase>& unit) {
  if (!unit) return;

  // The unit meets the earlier ones, oldest first, before it joins the list, so it never follows
  // itself. The order of the AddUnit calls therefore matters.
  for (const Ref<TransactionUnitBase>& earlier : _unitList) unit->Follow(*earlier);
  _unitList.push_back(unit);
}

void TransactionBase::AddCondition(const Ref<TransactionConditionBase>& condation) {
  if (condation) _conList.push_back(condation);
}

bool TransactionBase::IsInLazyTime() const {
  return VirtualTime::CurTime < _lazyTime;
}

void TransactionBase::doUnitLogic() {
  // Goes by index and holds its own Ref, so the loop survives a DoLogic that adds units to this
  // list, and plays those too.
  for (size_t i = 0; i < _unitList.size(); ++i) {
    const Ref<TransactionUnitBase> unit = _unitList[i];
    if (unit->LogicPlayed()) continue;

    // Marked before it runs, so that a nested call cannot apply the same unit again.
    unit->MarkPlayed();
    unit->DoLogic();
  }
}

void TransactionBase::RefreshTotals() {
  for (const Ref<TransactionUnitBase>& unit : _unitList) unit->RefreshTotal();
}

void TransactionBase::ImportAnother(const TransactionBase& another) {
  _conList.insert(_conList.end(), another._conList.begin(), another._conList.end());
  _unitList.insert(_unitList.end(), another._unitList.begin(), another._unitList.end());
}

void TransactionBase::Reclaim(bool ingoreUnitAndCon) {
  _prepared = false;
  _isReclaimed = true;
  if (!ingoreUnitAndCon) {
    for (auto& unit : _unitList) TransactionUnitFactory::ReclaimTransaction(unit);
    for (auto& condition : _conList) TransactionConditionFactory::ReclaimTransaction(condition);
  }
  _unitList.clear();
  _conList.clear();
}

bool TransactionBase::setStatus(TransactionStatus status) {
  // Without a way back to Active, a queued transaction cannot be added a second time. Going from
  // Sending back to Closed is allowed.
  if (status < TransactionStatus::Closed) return false;

  _status = status;
  return true;
}

std::string TransactionBase::ExportConditions() const {
  return ExportArray(_conList);
}

std::string TransactionBase::ExportDatas() const {
  return ExportArray(_unitList);
}

}  // namespace Tessel
