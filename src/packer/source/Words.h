#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "packer/source/Problems.h"

// The pieces that the line-based forms and attribute values are made of. Each fails at `where` on what does not fit.
namespace packer {

int ToInt(std::string_view word, const Location& where);
float ToFloat(std::string_view word, const Location& where);

// The position of the word among the choices.
int ToChoice(std::string_view word, std::span<const std::string_view> choices, const Location& where);

// A line that is neither blank nor a comment. Quotes keep a word together and stay part of it.
struct SourceLine {
  Location where;
  std::vector<std::string> words;
};

std::vector<SourceLine> SplitLines(std::string_view text, const std::string& file);

// Words of the form name=value.
class Options {
 public:
  Options(std::span<const std::string> words, std::initializer_list<std::string_view> known, Location where);

  std::string Text(const std::string& name) const;
  float Number(const std::string& name, float fallback, float least, float most) const;

 private:
  Location _where;
  std::map<std::string, std::string> _values;
};

// Splits name=value at its first equals sign.
std::pair<std::string, std::string> ToAssignment(std::string_view word, const Location& where);

}  // namespace packer
