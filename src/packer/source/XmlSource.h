#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "packer/source/Problems.h"

namespace packer {

class XmlSource;

// An element of a source file. Its readers fail, with file and line, on a value that is missing or does not fit.
class Element {
 public:
  Element(const XmlSource& source, pugi::xml_node node) : _source(&source), _node(node) {}

  pugi::xml_node Node() const { return _node; }
  Location Where() const;
  std::string_view Name() const { return _node.name(); }
  Element Parent() const { return {*_source, _node.parent()}; }
  std::vector<Element> Children() const;

  // The element as XML text.
  std::string Markup() const;

  void AllowAttributes(std::initializer_list<std::string_view> known) const;
  void AllowChildren(std::initializer_list<std::string_view> known) const;

  bool Has(const char* name) const { return !_node.attribute(name).empty(); }
  std::string Text(const char* name) const;
  std::string Text(const char* name, const char* fallback) const { return _node.attribute(name).as_string(fallback); }
  bool Flag(const char* name) const;
  int Int(const char* name) const;
  int Int(const char* name, int fallback) const { return Has(name) ? Int(name) : fallback; }
  int Int(const char* name, int fallback, int least, int most) const;
  float Float(const char* name, float fallback) const;

  // As many numbers as the fallback has.
  std::vector<int> Ints(const char* name, std::vector<int> fallback) const;
  std::vector<float> Floats(const char* name, std::vector<float> fallback) const;

  // The position of the value among the choices.
  int Choice(const char* name, std::span<const std::string_view> choices) const;

 private:
  std::vector<std::string> CountedWords(const char* name, size_t count) const;

  const XmlSource* _source;
  pugi::xml_node _node;
};

// A parsed XML file that knows which line each of its elements is on.
class XmlSource {
 public:
  XmlSource(std::string file, std::string_view text);

  Element Root() const { return {*this, _document.document_element()}; }

  // The root, which must have this name.
  Element Root(std::string_view name) const;

  Location Where(ptrdiff_t offset) const;

 private:
  std::string _file;
  std::vector<ptrdiff_t> _lineStarts = {0};
  pugi::xml_document _document;
};

std::string ToMarkup(pugi::xml_node node);

}  // namespace packer
