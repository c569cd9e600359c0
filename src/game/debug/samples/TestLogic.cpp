/*
 * Writes three records, each derived from the one before, as JSON texts, stores those texts as
 * strings in one object, and logs that object and the records read back from it. A record lists
 * its members once, in EachField, and both Serialize and Deserialize walk that list, so names
 * match in both directions. Because the inner texts are strings inside JSON, reading takes two
 * parses.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/Prelude.h"
#include "game/framework/log/Debug.h"

namespace Tessel {
namespace {

using Json = nlohmann::ordered_json;

struct TestClass1 {
  std::string ToString() const { return Format("aaa={0},bbb={1},ccc={2}", aaa, bbb, ccc); }

  // Passes the members by reference, so one list serves a visitor that reads them and one that
  // fills them.
  void EachField(const auto& visit) {
    visit("aaa", aaa);
    visit("bbb", bbb);
    visit("ccc", ccc);
  }

  int aaa = 1;
  int bbb = 1;
  int ccc = 1;
};

// Both methods hide the base's instead of overriding them. Called through a TestClass1 reference,
// they would leave out ddd and eee.
struct TestClass2 : TestClass1 {
  std::string ToString() const { return TestClass1::ToString() + Format(",ddd={0},eee={1}", ddd, eee); }

  void EachField(const auto& visit) {
    TestClass1::EachField(visit);
    visit("ddd", ddd);
    visit("eee", eee);
  }

  int ddd = 1;
  std::string eee = "OK";
};

struct TestClass3 : TestClass2 {
  std::string ToString() const { return TestClass2::ToString() + Format(",fff={0}", fff); }

  void EachField(const auto& visit) {
    TestClass2::EachField(visit);
    visit("fff", fff);
  }

  int fff = 8;
};

// The record is a copy because EachField is not const. The ordered JSON type keeps the visiting
// order, so a TestClass1 gives {"aaa":1,"bbb":1,"ccc":1}.
std::string Serialize(auto record) {
  Json json;
  record.EachField([&](const char* name, const auto& value) { json[name] = value; });
  return json.dump();
}

// Throws if the value is not a string, if its text does not parse, or if a member's name is
// missing; the defaults never stand in for a missing one.
template <class Record>
Record Deserialize(const Json& text) {
  const Json json = Json::parse(text.get<std::string>());
  Record record;
  record.EachField([&](const char* name, auto& value) { json.at(name).get_to(value); });
  return record;
}

// Logs how the general JSON library carries derived records through a dictionary of texts and back.
class TestLogic : public Component {
  void OnStart() override {
    // A braced list of pairs that start with a string becomes an object, not an array.
    const Json written = {
        {"1", Serialize(TestClass1{})}, {"2", Serialize(TestClass2{})}, {"3", Serialize(TestClass3{})}};
    const std::string testStr = written.dump();
    Debug::Log("testStr==" + testStr);

    const Json read = Json::parse(testStr);
    Debug::Log(Deserialize<TestClass1>(read.at("1")).ToString());
    Debug::Log(Deserialize<TestClass2>(read.at("2")).ToString());
    Debug::Log(Deserialize<TestClass3>(read.at("3")).ToString());
  }
};

const ComponentType<TestLogic> kType("TestLogic");

}  // namespace
}  // namespace Tessel
