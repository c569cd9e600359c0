#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace Tessel {

// Writes JSON as a stream and places the commas itself. Writers are pooled:
//
//   const auto json = JsonExporter::NewExporter();
//   json->BeginObject();
//   json->ExportPrty("i", id);
//   json->EndObject();
//   return JsonExporter::PickUpAndReclaim(json);
class JsonExporter : public Object {
 public:
  static Ref<JsonExporter> NewExporter();
  // Returns the text and takes the writer back; the caller must not touch it afterwards.
  static std::string PickUpAndReclaim(const Ref<JsonExporter>& exporter);
  static void ReclaimExporter(const Ref<JsonExporter>& exporter);

  void BeginObject() { OpenLevel('{', /*isArray=*/false); }
  void EndObject() { CloseLevel('}'); }
  void BeginArray() { OpenLevel('[', /*isArray=*/true); }
  void EndArray() { CloseLevel(']'); }

  // A member whose value follows as an object, an array or a block.
  void ExportPrtyName(std::string_view name);

  // Embeds finished JSON as it is.
  void ExportStringBlock(std::string_view json);
  void ExportIntBlock(int value) { ExportStringBlock(std::to_string(value)); }
  void ExportBoolBlock(bool value) { ExportStringBlock(value ? "true" : "false"); }

  void ExportPrty(std::string_view name, std::string_view text);
  void ExportPrty(std::string_view name, const char* text) { ExportPrty(name, std::string_view(text)); }
  void ExportPrty(std::string_view name, int value) { ExportPrty(name, int64_t{value}); }
  void ExportPrty(std::string_view name, int64_t value);
  void ExportPrty(std::string_view name, bool value);
  // Always two decimals.
  void ExportPrty(std::string_view name, float value);

  const std::string& ToJson() const { return _exportBuf; }
  const std::string& ToString() const { return _exportBuf; }
  void Reset();

 private:
  static constexpr int kMaxStackSize = 32;

  struct Level {
    int valueCount = 0;
    bool isArray = false;
  };

  void OpenLevel(char bracket, bool isArray);
  void CloseLevel(char bracket);
  void SeparateElement();
  void BeginProperty(std::string_view name);

  std::string _exportBuf;
  std::array<Level, kMaxStackSize> _stack;
  int _stackLevel = 0;
};

}  // namespace Tessel
