// Any bytes either read as a script or give a syntax error, and the clones that get played match their originals.
#include <cstdlib>

#include "game/framework/json/JsonParser.h"
#include "game/story/script/InstructionCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Tessel;

  InstructionCollection script;
  try {
    script.loadScript({reinterpret_cast<const char*>(data), size});
  } catch (const JsonSyntaxError&) {
    return 0;
  }

  InstructionCollection clones;
  for (const Ref<BasePlayInstruction>& instruction : script.Items()) clones.addInstruction(instruction->clone());
  if (clones.exportScript() != script.exportScript()) std::abort();
  return 0;
}
