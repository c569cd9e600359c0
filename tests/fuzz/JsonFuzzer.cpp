// Any bytes either parse or give a syntax error, and a tree that has parsed reads back from its own export unchanged.
#include <cstdlib>

#include "game/framework/json/JsonExport.h"
#include "game/framework/json/JsonParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Tessel;

  std::string exported;
  try {
    exported = JsonExport::ExportJson(*JsonParser({reinterpret_cast<const char*>(data), size}).Decode());
  } catch (const JsonSyntaxError&) {
    return 0;
  }

  for (const std::string& text : {exported, Formatter::PrettyPrint(exported)}) {
    if (JsonExport::ExportJson(*JsonParser(text).Decode()) != exported) std::abort();
  }
  return 0;
}
