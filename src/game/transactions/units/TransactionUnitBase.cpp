/*
 * Holds where a unit's data belongs and writes it as one entry of a request.
 */
#include "game/transactions/units/TransactionUnitBase.h"

#include "game/framework/json/JsonExporter.h"

namespace Tessel {

void TransactionUnitBase::SetBlock(std::string group, std::string block, std::string content) {
  _dataGroup = std::move(group);
  _dataBlock = std::move(block);
  _content = std::move(content);
}

void TransactionUnitBase::Export(JsonExporter& buffer) const {
  buffer.ExportPrty("g", _dataGroup);
  buffer.ExportPrty("b", _dataBlock);
  buffer.ExportPrtyName("c");
  // Finished text wins: `_exportContent` is then not called.
  if (!_content.empty()) {
    buffer.ExportStringBlock(_content);
    return;
  }
  // A kind that does not override `_exportContent` ends up with {}.
  buffer.BeginObject();
  _exportContent(buffer);
  buffer.EndObject();
}

}  // namespace Tessel
