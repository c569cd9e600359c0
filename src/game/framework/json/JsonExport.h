#pragma once

#include <string>
#include <string_view>

namespace Tessel {

class JsonNode;

// Writes a tree back as text.
class JsonExport {
 public:
  // A root that has a name is wrapped in an object with that one member.
  static std::string ExportJson(const JsonNode& node);
};

class Formatter {
 public:
  // Re-indents a JSON text with three spaces a level.
  static std::string PrettyPrint(std::string_view json);
};

}  // namespace Tessel
