/*
 * Compiles story scripts into JSON and adds them to the catalog as text. Each source line becomes
 * one instruction object: its first word picks the type, and the others are assignments that
 * become fields. A story is an array of these in the order of its lines.
 */
#include "packer/Stories.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "packer/Workshop.h"

namespace packer {
namespace {

using Json = nlohmann::ordered_json;

// An instruction's type number is its place here.
constexpr std::string_view kInstructionTypes[] = {
    "None",           "CameraFocus",      "CameraFollow",  "CameraZoom",   "TimeDelay", "ScreenMask",
    "LoadNpc",        "NpcMove",          "TransformMove", "StagePattern", "ObjFadeIn", "ObjFadeOut",
    "ObjChangeState", "ShowConversation", "ShowChoosing",  "TakeTask",     "Visible",   "BlinkMove",
    "UIVisible",      "CameraShake",      "Bubbles",       "ObjChange",    "ObjFind",   "NpcFreeMove",
    "SoundPlay",      "ChangePoint",      "MistHint",      "ScreenText",   "PlayVideo", "AVGConversation",
    "EmotionAnim",    "ShowPicture"};

// The order of the tests decides the type: "5" in quotes stays a string, 5 becomes a whole number
// and 5.5 a real one. Infinity and NaN stay text, as JSON has no numbers for them. Quotes are only
// stripped; nothing inside is unescaped.
Json ToValue(const std::string& text) {
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) return text.substr(1, text.size() - 2);
  if (text == "true" || text == "false") return text == "true";
  if (const std::optional<int> whole = engine::TryParseInt(text)) return *whole;
  if (const std::optional<double> real = engine::TryParseDouble(text); real && std::isfinite(*real)) return *real;
  return text;
}

// A closing "&" clears `ex`. For the words TimeDelay, an assignment of 2 to `time`, and "&", the
// result is {"t":4,"ex":false,"time":2}. The line must have at least one word.
Json ToInstruction(const SourceLine& line) {
  const bool runsWithNext = line.words.size() > 1 && line.words.back() == "&";
  Json instruction = {{"t", ToChoice(line.words[0], kInstructionTypes, line.where)}, {"ex", !runsWithNext}};
  for (const std::string& word : std::span(line.words.begin() + 1, line.words.end() - (runsWithNext ? 1 : 0))) {
    const auto [key, value] = ToAssignment(word, line.where);
    // Catches repeated keys, and also `t` and `ex`, which are set above and so cannot be assigned
    // by a script.
    if (instruction.contains(key)) line.where.Fail("\"{}\" is already set", key);
    instruction[key] = ToValue(value);
  }
  return instruction;
}

}  // namespace

std::string CompileStory(const std::vector<SourceLine>& lines) {
  Json script = Json::array();
  for (const SourceLine& line : lines) script.push_back(ToInstruction(line));
  // Compact, with non-ASCII text left as it is. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  return script.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string StoryKey(const std::string& name) {
  return "story/" + name + ".st";
}

void PackStories(Workshop& workshop) {
  workshop.ForEachFile("stories", ".story", [&](const std::string& file) {
    // Only the stem enters the key, so stories/a/intro.story would become "story/intro.st",
    // without its folder.
    const std::string script = CompileStory(workshop.sources.ReadLines(file));
    workshop.catalog.Add({{file}, StoryKey(engine::Path::Stem(file)), Listing::Text, script});
  });
}

}  // namespace packer
