#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonExporter;

// New content for one block of the save. Each kind has an InitData, to be called once.
class TransactionUnitBase : public Object {
 public:
  // The effect on the local state; the transaction runs it.
  virtual void DoLogic() {}
  void MarkPlayed() { _logicPlayed = true; }
  bool LogicPlayed() const { return _logicPlayed; }

  // For the kinds that write a balance: allow for a unit ahead in the same transaction; take the present balance.
  virtual void Follow(const TransactionUnitBase& /*earlier*/) {}
  virtual void RefreshTotal() {}

  // Writes "g", "b" and "c" into an open object.
  void Export(JsonExporter& buffer) const;

 protected:
  // `content` is finished JSON. Without it, `_exportContent` writes the members when the request is made.
  void SetBlock(std::string group, std::string block, std::string content = {});
  virtual void _exportContent(JsonExporter& /*buffer*/) const {}

 private:
  std::string _dataGroup;
  std::string _dataBlock;
  std::string _content;
  bool _logicPlayed = false;
};

}  // namespace Tessel
