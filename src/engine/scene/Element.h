#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Its text starts with the file and line at fault.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An XML element as a plain value, which remembers where it was written.
struct Element {
  // Throws `TemplateError` for damaged XML.
  static Element Parse(std::string_view xml, std::string_view fileName);
  // Parsing the result gives this element again, origins included.
  std::string ToXml() const;

  // Null when absent.
  const std::string* FindAttribute(std::string_view attribute) const;
  std::string Attribute(std::string_view attribute, std::string_view fallback = {}) const;
  void SetAttribute(const std::string& attribute, std::string value);

  // Throws a `TemplateError` that points at this element.
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  std::string text;
  std::string origin;  // "file:line"
};

}  // namespace engine
