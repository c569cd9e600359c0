#pragma once

#include <string>
#include <utility>

namespace Tessel {

// A block of text that a row can build from one of its cells in initTextBlock.
class BaseTextBlockData {
 public:
  explicit BaseTextBlockData(std::string source) : _textSource(std::move(source)) {}
  virtual ~BaseTextBlockData() = default;

  virtual void initData() = 0;

 protected:
  std::string _textSource;
};

}  // namespace Tessel
