#pragma once

#include <string>

#include "game/Prelude.h"

namespace Tessel {

class Buff;

enum class BuffType { None = 0, PhySave = 1 };

// A buff that the player has. Panels may still hold one that has run out. One without a row is never valid.
class BuffInfo : public Object {
 public:
  // Starts now.
  explicit BuffInfo(int id);
  BuffInfo(int id, int64_t endStamp);

  int ID() const { return _id; }
  BuffType GetBuffType() const;
  Ref<Buff> BuffData() const { return _buffData; }
  bool IsForever() const;
  bool Valid() const;

  // Unix seconds; 0 for one that lasts for ever.
  int64_t BuffEndStamp() const { return _buffEndStamp; }
  int LeftTime() const;
  // The share of one duration that is left, at most 1.
  float LeftPro() const;
  std::string LeftTimeText() const;
  void ResetDuration();
  // These add to the present end.
  void AddDuration();
  void AddDuration(int du);

  // For a buff that saves strength, the first is the saving in percent.
  int GetPara(int index) const;
  std::string GetText(int index) const;

 private:
  // 0 without a row.
  int Duration() const;

  int _id;
  Ref<Buff> _buffData;
  int64_t _buffEndStamp = 0;
};

}  // namespace Tessel
