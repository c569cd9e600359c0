/*
 * Builds JSON text in _exportBuf while _stack counts the values written at each open level. A
 * comma comes from ExportPrtyName before a member, or from SeparateElement before an array
 * element. Begin and End calls must pair up, and a writer from the pool is reset before it goes
 * back.
 */
#include "game/framework/json/JsonExporter.h"

#include "game/framework/containers/ObjectPool.h"
#include "game/framework/json/JsonText.h"
#include "game/framework/log/Debug.h"

namespace Tessel {

Ref<JsonExporter> JsonExporter::NewExporter() {
  return ObjectPool<JsonExporter>::Shared().Get();
}

std::string JsonExporter::PickUpAndReclaim(const Ref<JsonExporter>& exporter) {
  if (!exporter) return {};

  // Copies the text, because ToJson returns a reference to the buffer that the reclaim clears.
  std::string json = exporter->ToJson();
  ReclaimExporter(exporter);
  return json;
}

void JsonExporter::ReclaimExporter(const Ref<JsonExporter>& exporter) {
  if (!exporter) return;

  exporter->Reset();
  ObjectPool<JsonExporter>::Shared().Recyle(exporter);
}

void JsonExporter::ExportPrtyName(std::string_view name) {
  // A name alone is not counted; the value that follows it raises the count, so the comma appears
  // from the second member on.
  if (_stack[_stackLevel].valueCount > 0) _exportBuf += ',';
  AppendJsonName(_exportBuf, name);
}

void JsonExporter::ExportStringBlock(std::string_view json) {
  SeparateElement();
  _exportBuf += json;
  ++_stack[_stackLevel].valueCount;
}

void JsonExporter::ExportPrty(std::string_view name, std::string_view text) {
  BeginProperty(name);
  AppendJsonString(_exportBuf, text);
}

void JsonExporter::ExportPrty(std::string_view name, int64_t value) {
  BeginProperty(name);
  _exportBuf += std::to_string(value);
}

void JsonExporter::ExportPrty(std::string_view name, bool value) {
  BeginProperty(name);
  _exportBuf += value ? "true" : "false";
}

void JsonExporter::ExportPrty(std::string_view name, float value) {
  BeginProperty(name);
  AppendJsonFixed(_exportBuf, value, /*decimals=*/2);
}

void JsonExporter::Reset() {
  _exportBuf.clear();
  _stack.fill({});
  _stackLevel = 0;
}

void JsonExporter::OpenLevel(char bracket, bool isArray) {
  SeparateElement();
  _exportBuf += bracket;

  // Level 0 lies outside the root value, which leaves room for 31 open levels.
  if (_stackLevel + 1 >= kMaxStackSize) return Debug::LogError("Json exporting  fail");
  // Overwrites the whole entry, since an earlier sibling at this depth may have left its count
  // there.
  _stack[++_stackLevel] = {.isArray = isArray};
}

void JsonExporter::CloseLevel(char bracket) {
  if (_stackLevel > 0) {
    --_stackLevel;
  } else {
    Debug::LogError("Json exporting fail");
  }
  _exportBuf += bracket;
  // The closed object or array counts as one value of its parent, so the next sibling gets a
  // comma.
  ++_stack[_stackLevel].valueCount;
}

void JsonExporter::SeparateElement() {
  const Level& level = _stack[_stackLevel];
  // Objects are left out because ExportPrtyName has already placed their comma before the name.
  if (level.isArray && level.valueCount > 0) _exportBuf += ',';
}

void JsonExporter::BeginProperty(std::string_view name) {
  ExportPrtyName(name);
  ++_stack[_stackLevel].valueCount;
}

}  // namespace Tessel
