/*
 * Pins down the JSON reader, the node getters and the two writers. Text goes through Parse into a
 * node tree, which is compared either by exporting it again or by asking for attributes; ErrorOf
 * turns a syntax error into its message so that failures can sit in a table. The writer tests feed
 * their output back to the parser, so reading and writing are held to the same rules.
 */
#include <gtest/gtest.h>

#include "game/framework/json/JsonExport.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/json/JsonStrBuffer.h"
#include "tests/support/common/LogRecorder.h"

namespace Tessel {
namespace {

// The parser is a temporary here, so the returned tree has to stand without it.
Ref<JsonNode> Parse(std::string_view text) {
  return JsonParser(text).Decode();
}

// Catches syntax errors only; an exception of another type escapes and fails the test.
std::string ErrorOf(std::string_view text) {
  try {
    Parse(text);
  } catch (const JsonSyntaxError& error) {
    return error.what();
  }
  return "no error";
}

TEST(JsonParser, ReadsTheLenientGrammar) {
  // Missing and surplus commas are tolerated, and text after the root is ignored. A minus inside a
  // number negates the whole, so 1-2 reads as -12, and integers wrap at 64 bits: 2^64 + 1 becomes
  // 1. For a repeated name the later scalar wins, while objects merge and arrays are joined.
  const std::pair<const char*, const char*> cases[] = {
      {R"({,"a":1 "b":[1 2,,3,],} ignored)", R"({"a":1,"b":[1,2,3]})"},
      {"[10,-7,+3,1-2,1.0,2.5e3,1E2,true,false,null]", "[10,-7,3,-12,1.0,2500.0,100.0,true,false,null]"},
      {"18446744073709551617", "1"},
      {R"({"a":1,"b":2,"a":"x"})", R"({"a":"x","b":2})"},
      {R"({"a":{"x":1},"a":{"y":2},"a":{}})", R"({"a":{"x":1,"y":2}})"},
      {R"({"a":[1],"a":[2]})", R"({"a":[1,2]})"},
      {R"({"":{},"a":1})", R"({"a":1})"},
  };
  for (const auto& [text, tree] : cases) EXPECT_EQ(Replace(JsonExport::ExportJson(*Parse(text)), "\n", ""), tree);

  // Empty text and an empty object both give a node of type None, so they cannot be told apart
  // afterwards; an empty array keeps its type.
  EXPECT_EQ(Parse("")->NodeType(), JsonNodeType::None);
  EXPECT_EQ(Parse("{}")->NodeType(), JsonNodeType::None);
  EXPECT_EQ(Parse("[]")->NodeType(), JsonNodeType::ArrayValue);
}

TEST(JsonParser, DecodesEscapesIntoUtf8) {
  // An unknown escape keeps its backslash, and bad hex digits yield a NUL character, which is why
  // the expected values are std::string and not C strings. A surrogate pair joins into one code
  // point, 0x10000 + (0x3C << 10) + 0x33F = 0x1F33F; a high half without its partner becomes
  // U+FFFD and the next character survives.
  const std::pair<const char*, std::string> cases[] = {
      {R"("\n\t\\\/\"")", "\n\t\\/\""},
      {R"("\x")", "\\x"},
      {R"("\u0041\u4E3b")", "A主"},
      {R"("\u00zz")", std::string(1, '\0')},
      {R"("\ud83c\udf3f")", "\U0001F33F"},
      {R"("\ud83c\u0041")", "\uFFFDA"},
      {R"("\u4")", "4"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Parse(text)->GetStringValue(), value) << text;
}

TEST(JsonParser, NamesEachSyntaxError) {
  // Messages are compared letter by letter, including the one without a space before its number.
  // The colon and token errors give the index after the offending character: in the fourth case
  // the 1 stands at 5 and the message says 6.
  const std::pair<const char*, const char*> cases[] = {
      {" ", "Reached end of string unexpectedly"},
      {"\uFEFF{}", "Could not find token at index 0"},
      {"[tru]", "Could not find token at index 1"},
      {R"({"a" 1})", "Expected colon at index 6"},
      {R"({"a":})", "Unrecognized token at index6"},
      {R"("open\)", "Unexpectedly reached end of string"},
      {"1.2.3", "Not a real number: 1.2.3"},
      {"1e", "Not a real number: 1e"},
      {R"({"":1})", "Member without a name before index 5"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(ErrorOf(text), error);
}

TEST(JsonParser, LimitsTheNesting) {
  EXPECT_EQ(ErrorOf(std::string(256, '[') + std::string(256, ']')), "no error");
  // The 257th bracket is refused, with the index already past it. Depth must be bounded because
  // input like this would otherwise nest a million levels.
  EXPECT_EQ(ErrorOf(std::string(1'000'000, '[')), "Nested too deeply at index 257");
}

TEST(JsonNode, ConvertsOnlyBetweenNumbers) {
  // Reals are cut toward zero, and 4294967297 is 2^32 + 1, of which an int keeps the low 32 bits,
  // 1. Text and numbers never stand in for each other here: the getter returns its default.
  const auto node = Parse(R"({"real":-2.5,"wide":4294967297,"text":"5","one":1})");
  EXPECT_EQ(node->GetAttributeInt("real"), -2);
  EXPECT_EQ(node->GetAttributeInt("wide"), 1);
  EXPECT_EQ(node->GetAttributeNumber("wide"), 4294967297.0);
  EXPECT_EQ(node->GetAttributeInt("text", 9), 9);
  EXPECT_EQ(node->GetAttributeString("one", "default"), "default");
  EXPECT_FALSE(node->GetAttributeBool("one"));
  EXPECT_FALSE(node->GetAttribute("missing"));
  EXPECT_FALSE(node->GetArrayItem(4));
}

TEST(JsonExporter, PlacesCommasAndComesBackClean) {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("a", 1);
  json->ExportPrty("b", "x");
  json->ExportPrtyName("list");
  json->BeginArray();
  for (int i = 0; i < 2; ++i) {
    json->BeginObject();
    json->ExportPrty("f", 3.0f);
    json->EndObject();
  }
  json->ExportIntBlock(2);
  // A string block goes in as raw JSON, without quotes, but still gets its comma like other
  // elements.
  json->ExportStringBlock("[]");
  json->EndArray();
  json->ExportPrty("t", true);
  json->EndObject();

  EXPECT_EQ(JsonExporter::PickUpAndReclaim(json), R"({"a":1,"b":"x","list":[{"f":3.00},{"f":3.00},2,[]],"t":true})");
  // A new exporter must start empty even after an earlier one was handed back with text in it.
  EXPECT_EQ(JsonExporter::NewExporter()->ToJson(), "");
}

TEST(JsonExporter, TextFromOutsideCannotAlterTheDocument) {
  // Unescaped, this would close the string and add a member of its own; it also holds a backslash,
  // two control characters and a multi-byte character.
  const std::string hostile = "\",\"gold\":9\\\n\x01主";
  JsonExporter exporter;
  exporter.BeginObject();
  exporter.ExportPrty(hostile, hostile);
  exporter.EndObject();
  JsonStrBuffer buffer;
  buffer.append(hostile, hostile);

  for (const std::string& text : {exporter.ToJson(), buffer.toJson()}) {
    EXPECT_EQ(Parse(text)->AttributeCount(), 1);
    EXPECT_EQ(Parse(text)->GetAttributeString(hostile), hostile);
    // Looks at the raw text as well, since a round trip through a lenient parser would not prove
    // that control characters were escaped.
    EXPECT_EQ(text.find_first_of("\n\x01"), text.npos);
  }
}

TEST(JsonExporter, ReportsUnbalancedLevels) {
  support::LogRecorder log;
  JsonExporter json;
  json.EndObject();
  EXPECT_EQ(log.Take("Json exporting fail"), 1);

  // Of 32 nested arrays exactly one is reported. This message has two spaces before its last word,
  // so it is not the one taken above.
  for (int level = 0; level < 32; ++level) json.BeginArray();
  EXPECT_EQ(log.Take("Json exporting  fail"), 1);
}

}  // namespace
}  // namespace Tessel
