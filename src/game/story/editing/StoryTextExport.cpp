/*
 * Builds one table of speech bubble text out of a folder of scripts. Each script is loaded, its
 * InsShowConversation instructions are picked out, and the text behind each id is split into lines
 * that become rows. The table is written once, at the end, so a script that throws leaves the old
 * st.txt as it was.
 */
#include "game/story/editing/StoryTextExport.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "game/staticdata/Localization.h"
#include "game/story/editing/StoryInfo.h"
#include "game/story/instructions/DialogueInstructions.h"
#include "game/story/script/ConversationLine.h"
#include "game/story/script/InstructionCollection.h"

namespace Tessel {
namespace {

// A cell of the table may hold neither of the characters that these stand for.
constexpr char kLineBreakMark[] = "¶";
constexpr char kQuoteMark[] = "¤";

std::vector<std::string> ScriptsBelow(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ignored;
  // With the error code, a folder that can't be opened gives an empty walk instead of an
  // exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    if (entry.path().extension() == StoryInfo::Extension) files.push_back(entry.path().string());
  }
  // The order of a directory walk is unspecified; sorting keeps the rows in the same order from
  // run to run.
  std::ranges::sort(files);
  return files;
}

std::string RowsOf(const std::string& script, int textId) {
  std::string rows;
  for (const std::string& source : Split(Localization::Get(textId), ConversationLine::kSeparator)) {
    const std::optional<ConversationLine> line = ConversationLine::Parse(source);
    if (!line) continue;

    // A row ends at a line break, so the text must not contain one: `Say "hi"` goes out as `Say
    // ¤hi¤`, and a break inside it as ¶.
    const std::string text = Replace(Replace(line->text, "\n", kLineBreakMark), "\"", kQuoteMark);
    rows += Format("{0}\t{1}\t{2}\t{3}\n", script, textId, Replace(line->speaker, "\n", ""), text);
  }
  return rows;
}

}  // namespace

bool GenStoryInfo2Text(const std::string& scriptFolder, const std::string& dataFolder) {
  std::string table;
  for (const std::string& file : ScriptsBelow(scriptFolder)) {
    InstructionCollection script;
    script.loadScript(Files::Read(file).value_or(""));
    for (const Ref<BasePlayInstruction>& instruction : script.Items()) {
      if (const auto talk = instruction.As<InsShowConversation>())
        table += RowsOf(Path::Stem(file), talk->ConversationId);
    }
  }
  return Files::Write(dataFolder + "/st.txt", table);
}

}  // namespace Tessel
