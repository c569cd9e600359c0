/*
 * Works out a buff's state from its row and an end time in server seconds. Whether it is valid and
 * how much is left are computed on each call rather than stored, so nothing has to tick. A row
 * with no positive duration means a buff without end.
 */
#include "game/inventory/buffs/BuffInfo.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Buff.h"

namespace Tessel {

BuffInfo::BuffInfo(int id) : _id(id), _buffData(StaticDataFactory::findBuff(id)) {
  ResetDuration();
}

BuffInfo::BuffInfo(int id, int64_t endStamp) : _id(id), _buffData(StaticDataFactory::findBuff(id)) {
  // Without a row the end stays 0, so Valid is false even for a saved end in the future.
  if (_buffData) _buffEndStamp = endStamp;
}

BuffType BuffInfo::GetBuffType() const {
  return _buffData ? static_cast<BuffType>(_buffData->getBuffType()) : BuffType::None;
}

int BuffInfo::Duration() const {
  return _buffData ? _buffData->getBuffDuration() : 0;
}

bool BuffInfo::IsForever() const {
  // Duration is 0 for a missing row too, hence the test for the row.
  return _buffData && Duration() < 1;
}

bool BuffInfo::Valid() const {
  return IsForever() || GameManager::ServerTime() < _buffEndStamp;
}

int BuffInfo::LeftTime() const {
  return static_cast<int>(_buffEndStamp - GameManager::ServerTime());
}

float BuffInfo::LeftPro() const {
  if (IsForever()) return 1;
  // Extending can leave more than one duration: 5400 of 3600 seconds gives 1.5, cut to 1, while
  // 900 gives 0.25.
  return _buffData ? std::min(static_cast<float>(LeftTime()) / static_cast<float>(Duration()), 1.0f) : 0;
}

std::string BuffInfo::LeftTimeText() const {
  return IsForever() ? "∞" : ComUtils::SecondsToString(LeftTime());
}

void BuffInfo::ResetDuration() {
  if (Duration() > 0) _buffEndStamp = GameManager::ServerTime() + Duration();
}

void BuffInfo::AddDuration() {
  AddDuration(Duration());
}

void BuffInfo::AddDuration(int du) {
  if (Duration() > 0) _buffEndStamp += du;
}

int BuffInfo::GetPara(int index) const {
  return _buffData ? _buffData->getBuffPara(index) : 0;
}

std::string BuffInfo::GetText(int index) const {
  if (!_buffData || !IsIndexOf(_buffData->getTextDesc(), index)) return {};
  return Localization::Get(_buffData->getTextDesc(index));
}

}  // namespace Tessel
