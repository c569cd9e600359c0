/*
 * Keeps a script's bytes between an editor and its file. Load reads the file when no bytes are
 * held, Mark replaces them, and Save writes them while a change is pending. A story's name goes
 * through FileOf before it reaches the disk.
 */
#include "game/story/editing/StoryInfo.h"

#include "engine/base/Files.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"

namespace Tessel {
namespace {

// Empty, which no file answers to, for a name outside the root.
std::string FileOf(const std::string& name) {
  return Path::StaysInside(name) ? StoryInfo::Root + name + StoryInfo::Extension : std::string();
}

}  // namespace

std::vector<StoryInfo> StoryInfo::LoadStoryIndex() {
  const std::string text = Files::Read(Root + IndexFileName).value_or("");
  const Ref<JsonNode> index = JsonParser(text).Decode();

  std::vector<StoryInfo> stories;
  stories.reserve(index->ArraySize());
  for (int i = 0; i < index->ArraySize(); ++i) stories.emplace_back(index->GetArrayItem(i)->GetAttributeString("Name"));
  return stories;
}

const std::optional<std::string>& StoryInfo::Load() {
  // A failed read leaves _bytes empty, so the next Load tries the file again.
  if (!_bytes) _bytes = Files::Read(FileOf(_name));
  return _bytes;
}

void StoryInfo::Mark(std::string bytes) {
  _bytes = std::move(bytes);
  _needSave = true;
}

bool StoryInfo::Save() {
  // A failed write leaves _needSave set, so a later Save tries again. With nothing pending the
  // result is true and the disk is not touched.
  if (_needSave) _needSave = !Files::Write(FileOf(_name), _bytes.value_or(""));
  return !_needSave;
}

// The old file goes only once the new one is there.
bool StoryInfo::Rename(std::string name) {
  if (!Files::Write(FileOf(name), Load().value_or(""))) return false;

  if (name != _name) Files::Delete(FileOf(_name));
  _name = std::move(name);
  return true;
}

void StoryInfo::Release() {
  Files::Delete(FileOf(_name));
  _bytes.reset();
}

}  // namespace Tessel
