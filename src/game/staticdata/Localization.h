#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Text.h"

namespace Tessel {

// Turns a text key, the id of a GameText row, into what the player reads. A key that is not a number is a literal text
// and comes back as it is, so a label can hold either.
class Localization {
 public:
  using TextSource = std::function<std::string(std::string_view language, int id)>;

  // The key and the parameters for "{0}", "{1}" ... may each be a text or a number. Without parameters, braces
  // mean nothing.
  template <class Key, class... Para>
  static std::string Get(const Key& key, const Para&... para) {
    if constexpr (sizeof...(para) == 0) {
      return GetWith(engine::ToText(key), {});
    } else {
      const std::string texts[] = {engine::ToText(para)...};
      return GetWith(engine::ToText(key), texts);
    }
  }

  // The same for a list of parameters that is put together at run time.
  static std::string GetWith(std::string_view key, std::span<const std::string> para);

  // "EN" or "CH".
  static void SetLanguage(std::string language);

  // Until a source is installed, every key comes back as it is.
  static void InitLanguageFunc(TextSource act);

  // The source that the game installs: the GameText sheet, or a text that says which row or language is missing.
  static std::string LanguageFunc(std::string_view lan, int id);
};

}  // namespace Tessel
