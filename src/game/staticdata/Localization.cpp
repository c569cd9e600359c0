/*
 * Looks up a text key through an installed source and fills in its parameters. The language and
 * the source are shared by the whole program, so SetLanguage affects the next lookup, not texts
 * already fetched.
 */
#include "game/staticdata/Localization.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "game/Prelude.h"
#include "game/framework/log/Debug.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/GameText.h"

namespace Tessel {
namespace {

constexpr std::string_view kEnglish = "EN";
constexpr std::string_view kChinese = "CH";

std::string curLan{kEnglish};
Localization::TextSource GetGameText;

}  // namespace

std::string Localization::GetWith(std::string_view key, std::span<const std::string> para) {
  const std::optional<int> id = TryParseInt(key);
  if (!id || !GetGameText) return std::string(key);

  std::string text = GetGameText(curLan, *id);
  if (!para.empty()) {
    try {
      text = FormatList(text, std::vector<FormatArg>(para.begin(), para.end()));
    } catch (const FormatError& error) {
      // The text is assigned only once formatting has succeeded, so after a failure it goes out
      // with its placeholders unfilled.
      Debug::LogError(fmt::format("text {} does not fit its parameters: {}", *id, error.what()));
    }
  }
  // The source may write a line break as a backslash and an n; the real one goes in after
  // formatting, so parameters are converted too.
  return Replace(text, "\\n", "\n");
}

void Localization::SetLanguage(std::string language) {
  curLan = std::move(language);
}

void Localization::InitLanguageFunc(TextSource act) {
  GetGameText = std::move(act);
}

std::string Localization::LanguageFunc(std::string_view lan, int id) {
  const Ref<GameText> row = StaticDataFactory::findGameText(id);
  if (!row) return fmt::format("id:{}NOT_EXIST", id);
  if (lan == kChinese) return row->getText_CH();
  if (lan == kEnglish) return row->getText_EN();
  return fmt::format("lan:{}NOT_EXIST", lan);
}

}  // namespace Tessel
