#include "app/StartConfiguration.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"

namespace app {
namespace {

using engine::Format;

constexpr float kAnswerSeconds = 5;
constexpr const char* kWhatToDo = " Mend the file, or start the game without --config to play on its own server.";

struct Member {
  const char* key;
  const char* meaning;
  nlohmann::json::value_t kind = nlohmann::json::value_t::string;
  bool isNeeded = true;
};

// What the game cannot do without comes first; the rest may be left out, but not be of another kind.
const Member kMembers[] = {
    {"serverUrl", "the game server's address"},
    {"gameService", "the game service's path on that server, such as \"/game\""},
    {"gameAppName", "the game's name on that server"},
    {"cassetsUrl", "the version service's address"},
    {"versionService", "the version service's path, such as \"/version\""},
    {"cdnUrl", "the address that the game downloads its files from"},
    {"accountUrl", "the sign-in server's address"},
    {"gameId", "the game's id at the sign-in server"},
    {"gameKey", "the game's key at the sign-in server"},
    {"fallcdnUrl", "a second address to download from", nlohmann::json::value_t::string, false},
    {"feedbackUrl", "the feedback server's address", nlohmann::json::value_t::string, false},
    {"deviceApiUrl", "the device service's address", nlohmann::json::value_t::string, false},
    {"project", "the project's name", nlohmann::json::value_t::string, false},
    {"cdnRootDir", "the download folder's name", nlohmann::json::value_t::string, false},
    {"requestSalt", "the text that ends every request token", nlohmann::json::value_t::string, false},
    {"gatewayActive", "whether requests are signed", nlohmann::json::value_t::boolean, false},
    {"gatewayAppId", "the gateway's application id", nlohmann::json::value_t::string, false},
    {"gatewayKeyId", "the gateway's key id", nlohmann::json::value_t::string, false},
    {"gatewayKey", "the gateway's signing key", nlohmann::json::value_t::string, false},
};

// The servers that answer before the game can show anything but the loading screen.
constexpr const char* kServers[] = {"accountUrl", "cassetsUrl", "serverUrl", "cdnUrl"};

[[noreturn]] void Refuse(const std::string& fault) {
  throw std::runtime_error(fault + kWhatToDo);
}

std::string ReadFile(const std::string& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    throw std::runtime_error("The start configuration " + file +
                             " is not there. Name the file that holds it, or start the game without --config to play "
                             "on its own server.");
  }
  if (status.type() == std::filesystem::file_type::directory) {
    throw std::runtime_error("The start configuration " + file +
                             " is a folder, not a file. Name the file that holds it, or start the game without "
                             "--config to play on its own server.");
  }
  std::optional<std::string> text = engine::Files::Read(file);
  if (!text) Refuse("Cannot read the start configuration " + file + ".");
  return std::move(*text);
}

// An editor ends a line at a line feed, a carriage return and line feed, or a carriage return alone.
bool EndsALine(std::string_view text, size_t at) {
  return text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
}

int LineAt(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  int line = 1;
  for (size_t at = 0; at < offset; ++at) line += EndsALine(text, at) ? 1 : 0;
  return line;
}

// The line of a member of the outer object; 0 when it cannot be told apart from the same name deeper inside.
int LineOfMember(std::string_view text, const std::string& key) {
  const std::string quoted = "\"" + key + "\"";
  for (size_t at = text.find(quoted); at != std::string_view::npos; at = text.find(quoted, at + 1)) {
    const size_t colon = text.find_first_not_of(" \t\r\n", at + quoted.size());
    if (colon != std::string_view::npos && text[colon] == ':') return LineAt(text, at);
  }
  return 0;
}

// A text whose quotes are not closed on its line: the parser meets the line's end inside it.
bool IsCutByTheLineEnd(const std::string& reason) {
  return reason.find("control character U+000A") != std::string::npos ||
         reason.find("control character U+000D") != std::string::npos;
}

// A backslash followed by a letter that is no escape, or by \u without four hex digits or half of a pair.
bool IsBadEscape(const std::string& reason) {
  return reason.find("after backslash") != std::string::npos || reason.find("'\\u'") != std::string::npos ||
         reason.find("surrogate") != std::string::npos;
}

// The parser's reasons, told as what to look for at that place. Its words name the token that it found, then the one it
// expected, so an unexpected token is looked for first.
std::string WhatIsWrong(const std::string& reason) {
  const auto says = [&](std::string_view words) { return reason.find(words) != std::string::npos; };
  if (says("unexpected end of input")) return "the file ends before every { and [ is closed";
  if (says("missing closing quote")) return "a text begins here that has no closing quote";
  if (IsCutByTheLineEnd(reason)) return "a text runs past the end of its line; close its quotes on the same line";
  if (says("control character")) return "a text holds a tab or another control character; write a tab as \\t";
  if (IsBadEscape(reason)) {
    return "a backslash in a text begins a sign that JSON does not know; write a backslash itself as \\\\";
  }
  if (says("ill-formed UTF-8")) return "a text holds a letter that is not written in UTF-8; save the file as UTF-8";
  if (says("invalid literal")) {
    return "there is a word that JSON does not know; text goes in double quotes, and true, false and null in small "
           "letters";
  }
  if (says("unexpected '}'") || says("unexpected ']'")) return "a bracket closes after a comma that is one too many";
  if (says("expected ':'")) return "a colon should come here, between a member's name and its value";
  if (says("expected '}'") || says("expected ']'")) return "a comma is missing before this, or a closing bracket";
  if (says("expected string literal")) return "a member's name in double quotes should come here";
  if (says("expected end of input")) return "there is more after the outer { } is closed";
  return "something that JSON does not allow stands here";
}

// Letters, digits and signs of a number or a misspelt word; where the parser stopped inside one, the player looks for
// its first letter.
bool IsPartOfAWord(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == '_';
}

// The opening quote of the text whose closing quote is at `closing`: the nearest one before it that no backslash
// escapes.
size_t OpeningQuote(std::string_view text, size_t closing) {
  for (size_t quote = closing; quote > 0;) {
    quote = text.rfind('"', quote - 1);
    if (quote == std::string_view::npos) break;

    size_t backslashes = 0;
    while (backslashes < quote && text[quote - 1 - backslashes] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote;
  }
  return closing;
}

// The first byte of a letter whose UTF-8 is cut short at `lastRead`, as a letter of another encoding may begin what
// reads as one of several bytes; `lastRead` itself where it does not continue one.
size_t StartOfBadLetter(std::string_view text, size_t lastRead) {
  for (size_t back = 1; back <= 3 && back <= lastRead; ++back) {
    const auto byte = static_cast<unsigned char>(text[lastRead - back]);
    if (byte < 0x80) break;
    if (byte < 0xC0) continue;
    const size_t length = byte >= 0xF0 ? 4 : (byte >= 0xE0 ? 3 : 2);
    return length > back ? lastRead - back : lastRead;
  }
  return lastRead;
}

// Where the word that the parser could not take begins. It stops at the last byte that it read: the first one that
// does not fit a misspelt word, the byte after one that is cut short, or the last byte of a whole word or text that
// stands where none may.
size_t StartOfBadWord(std::string_view text, size_t lastRead, const std::string& reason) {
  const auto says = [&](std::string_view words) { return reason.find(words) != std::string::npos; };
  // A text that is not closed before its line or the file ends is looked for where it opens.
  if (says("missing closing quote") || IsCutByTheLineEnd(reason)) return OpeningQuote(text, lastRead);
  if (IsBadEscape(reason)) return std::min(text.rfind('\\', lastRead), lastRead);
  if (says("ill-formed UTF-8")) return StartOfBadLetter(text, lastRead);
  if (lastRead >= text.size()) return lastRead;
  if (says("unexpected string literal") && text[lastRead] == '"') return OpeningQuote(text, lastRead);

  const bool isInAWord = says("invalid literal") || says("invalid number") || says("unexpected number literal") ||
                         says("unexpected true literal") || says("unexpected false literal") ||
                         says("unexpected null literal");
  if (!isInAWord) return lastRead;

  size_t start = lastRead;
  while (start > 0 && IsPartOfAWord(text[start - 1])) --start;
  return start;
}

// The mark that some editors put before UTF-8 text, which the parser passes over and an editor does not show.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Columns count characters, as an editor does, not the bytes of UTF-8.
size_t ColumnAt(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t lineStart = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  for (size_t at = 0; at < offset; ++at) {
    if (EndsALine(text, at)) lineStart = at + 1;
  }
  lineStart = std::min(lineStart, offset);
  const auto isFirstByte = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
  return 1 + static_cast<size_t>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(lineStart),
                                               text.begin() + static_cast<std::ptrdiff_t>(offset), isFirstByte));
}

[[noreturn]] void ThrowNotJson(const std::string& file, std::string_view text, const nlohmann::json::parse_error& e) {
  const size_t lastRead = e.byte == 0 ? 0 : e.byte - 1;
  const size_t offset = StartOfBadWord(text, lastRead, e.what());
  Refuse(Format("The start configuration {0} is not valid JSON: on line {1}, column {2}, {3}.", file,
                LineAt(text, offset), ColumnAt(text, offset), WhatIsWrong(e.what())));
}

std::string KindName(nlohmann::json::value_t kind) {
  return kind == nlohmann::json::value_t::boolean ? "true or false" : "text in double quotes";
}

void CheckMember(const std::string& file, std::string_view text, const nlohmann::json& config, const Member& member) {
  const auto found = config.find(member.key);
  if (found == config.end()) {
    if (!member.isNeeded) return;
    Refuse(Format("The start configuration {0} lacks \"{1}\", {2}.", file, member.key, member.meaning));
  }

  const std::string where =
      Format("\"{0}\" on line {1} of the start configuration {2}", member.key, LineOfMember(text, member.key), file);
  if (found->type() != member.kind) {
    Refuse(Format("{0} should be {1}: {2}.", where, KindName(member.kind), member.meaning));
  }
  if (member.isNeeded && found->get<std::string>().empty()) {
    Refuse(Format("{0} is empty; it should give {1}.", where, member.meaning));
  }
}

nlohmann::json ReadConfiguration(const std::string& file) {
  const std::string text = ReadFile(file);
  nlohmann::json config;
  try {
    config = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    ThrowNotJson(file, text, error);
  }
  if (!config.is_object()) {
    Refuse("The start configuration " + file + " should hold one JSON object, in { }.");
  }

  for (const Member& member : kMembers) CheckMember(file, text, config, member);
  return config;
}

}  // namespace

void CheckStartConfiguration(const std::string& file) {
  ReadConfiguration(std::filesystem::absolute(file));
}

void CheckServersAnswer(const std::string& relativeFile) {
  const std::string file = std::filesystem::absolute(relativeFile);
  const nlohmann::json config = ReadConfiguration(file);
  std::vector<std::string> tried;
  for (const char* key : kServers) {
    const std::string address = config.at(key).get<std::string>();
    if (std::ranges::find(tried, address) != tried.end()) continue;
    tried.push_back(address);

    engine::HttpRequest request = engine::HttpRequest::Get(address);
    request.timeoutSeconds = kAnswerSeconds;
    const engine::HttpResponse response = engine::Http::SendBlocking(std::move(request));
    if (!response.IsNetworkError()) continue;

    throw std::runtime_error(
        Format("The game cannot reach {0}, which the start configuration {1} gives as \"{2}\": {3}. "
               "Start that server, or name one that runs.",
               address, file, key, response.error));
  }
}

}  // namespace app
