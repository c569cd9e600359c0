/*
 * Keeps instructions in play order and turns them to and from JSON text. loadScript has the
 * factory make an instruction from each array element, and exportScript writes the shared keys
 * first, then the instruction's own.
 */
#include "game/story/script/InstructionCollection.h"

#include "game/framework/json/JsonAttributesHelper.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/json/JsonStrBuffer.h"
#include "game/story/script/OperaInsFactory.h"

namespace Tessel {
namespace {

// In a script a number with decimals is no integer. The free move's angle shares its key with the sound's id.
class ScriptElement : public JsonAttributesHelper {
 public:
  explicit ScriptElement(const Ref<JsonNode>& node) : _node(node) { BindJsonNode(node); }

  int GetAttributeInt(std::string_view name, int defaultValue) const override {
    const Ref<JsonNode> member = _node->FindChildNode(name);
    // Gives 0 and not defaultValue, so such a number overwrites the field instead of leaving it
    // alone.
    if (member && member->NodeType() == JsonNodeType::NumberValue) return 0;

    return JsonAttributesHelper::GetAttributeInt(name, defaultValue);
  }

 private:
  Ref<JsonNode> _node;
};

}  // namespace

bool InstructionCollection::addInstruction(const Ref<BasePlayInstruction>& instruction) {
  if (!instruction) return false;

  _instructions.push_back(instruction);
  return true;
}

bool InstructionCollection::removeInstruction(int index) {
  if (!IsIndexOf(_instructions, index)) return false;

  _instructions.erase(_instructions.begin() + index);
  return true;
}

void InstructionCollection::loadScript(std::string_view text) {
  // The whole text is decoded before anything is added, so a syntax error leaves the list as it
  // was.
  const Ref<JsonNode> root = JsonParser(text).Decode();
  for (int i = 0; i < root->ArraySize(); ++i) {
    const ScriptElement element(root->GetArrayItem(i));
    // addInstruction refuses null, so an element that yields no instruction is left out and the
    // rest still load.
    addInstruction(OperaInsFactory::createInstruction(&element));
  }
}

std::string InstructionCollection::exportScript() const {
  std::string text = "[\r\n";
  for (int i = 0; i < Count(); ++i) {
    BasePlayInstruction& instruction = *_instructions[i];
    JsonStrBuffer element;
    element.append("t", static_cast<int>(instruction.InsType()));
    element.append("ex", instruction.Exclusive);
    element.append("sd", instruction.SoundId);
    instruction.exportJson(element);
    // JSON allows no comma after the last element. An empty list gives just the two brackets with
    // a line break between.
    text += element.toJson() + (i + 1 < Count() ? ",\r\n" : "\r\n");
  }
  return text + "]";
}

}  // namespace Tessel
